// The whole calculation of a wall.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "members/ground/dv-wink/sections.h"

namespace dravok::wink {

struct SlidingCase {
  std::string_view Label;
  std::optional<float> Safety;
};

struct LoadCase {
  int Number = 0;
  std::string_view Label;
  BaseCheck Base;
};

struct WallResult {
  Wall Input;
  std::array<SlidingCase, 2> Sliding;
  std::array<LoadCase, 4> Cases;
  SectionResult Stem;
  SectionResult Toe;
  SectionResult Heel;
};

// Throws Fault::Overflow for inputs that give no result at all.
WallResult CalculateWall(const Wall& wall);

}  // namespace dravok::wink
