// The shear dowel that takes a horizontal force through the bearing.
#pragma once

#include <optional>

#include "rcdesign/materials.h"

namespace dravok::lager {

struct Dowel {
  float DowelDiameter = 0;  // mm
  float HoleDiameter = 0;   // in the bearing, mm
  int DowelGrade = 0;       // of the concrete
  float DowelBetaS = 0;     // N/mm²
};

// For a force in kN; nothing if the bearing's friction suffices.
std::optional<Dowel> DesignDowel(float horizontal_force, const Materials& materials);

}  // namespace dravok::lager
