#pragma once

#include <optional>

#include "girder/bar_choice.h"
#include "rcdesign/shear.h"

namespace dravok::girder::quer2 {

inline constexpr ShearRelease Release = ShearRelease::Rel0293;

// A force of 0 is not designed for.
struct SectionDesign {
  std::optional<BendingResult> Bending;
  ChosenBars Bars;
  std::optional<ShearResult> Shear;
};

}  // namespace dravok::girder::quer2
