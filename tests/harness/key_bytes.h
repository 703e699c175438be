// What a terminal sends for the keys that type no character.
#pragma once

#include <array>
#include <string>

namespace dravok {

inline const std::string UpKey = "\x1B[A";
inline const std::string DownKey = "\x1B[B";
inline const std::string RightKey = "\x1B[C";
inline const std::string LeftKey = "\x1B[D";
inline const std::string EscapeKey = "\x1B";

// 1 to 12.
inline std::string FunctionKey(size_t number) {
  constexpr std::array codes{11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
  return "\x1B[" + std::to_string(codes.at(number - 1)) + '~';
}

}  // namespace dravok
