// Bending of a rectangle without compression steel, to DIN 1045 with the global safety factor 1.75.
#pragma once

#include "rcdesign/materials.h"

namespace dravok::ground {

// Stands in the place of a required area where none can be given.
inline constexpr float CannotBeDesigned = 999.99f;

struct RequiredSteel {
  float Area = 0;  // cm², or cm²/m for a strip
  bool NeedsCompressionSteel = false;
};

// The moment is in kNm and of either sign, effective depth and width are in m. A section that needs
// compression steel gets CannotBeDesigned; one without depth or width throws.
RequiredSteel RectBendingDesign(float moment, float depth, float width, const Materials& materials);

// The same for a strip 1 m wide.
RequiredSteel WallBendingDesign(float moment, float depth, const Materials& materials);

}  // namespace dravok::ground
