#pragma once

#include <optional>
#include <string>

namespace dravok {

// A character, or one of the keys below.
using Key = char32_t;

namespace keys {

inline constexpr Key Backspace = U'\b';
inline constexpr Key Tab = U'\t';
inline constexpr Key Return = U'\r';
inline constexpr Key Escape = 0x1B;

// Numbered beyond Unicode.
inline constexpr Key Up = 0x110000, Down = Up + 1, Right = Up + 2, Left = Up + 3;
inline constexpr Key F1 = Up + 4, F2 = F1 + 1, F3 = F1 + 2, F4 = F1 + 3, F5 = F1 + 4, F6 = F1 + 5;
inline constexpr Key F7 = F1 + 6, F8 = F1 + 7, F9 = F1 + 8, F10 = F1 + 9, F11 = F1 + 10, F12 = F1 + 11;

}  // namespace keys

// The character that the key types; empty for control, cursor and function keys.
std::string KeyText(Key key);

// Turns the terminal's next bytes into a key; call when input is ready. Nothing for an unknown sequence
// or bytes that are no UTF-8.
std::optional<Key> TakeKey();

}  // namespace dravok
