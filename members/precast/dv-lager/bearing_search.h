// Grows a bearing until it carries the load.
#pragma once

#include <optional>

#include "members/precast/dv-lager/allowable_stress.h"

namespace dravok::lager {

struct Bearing {
  BearingSize Size;
  float AllowableStress = 0;  // N/mm²
  float AllowableForce = 0;   // kN
  float Utilisation = 0;      // %
  float RotationClass = 0;    // rad
  // The steps of 5 mm by which the length grew for each one of the width.
  float LengthStep = 0;
};

// From the smallest size, in the proportions of the support. Each side may end one step beyond its
// maximum. Nothing if the support is used up first.
std::optional<Bearing> SearchBearing(const BearingTask& task);

// The same from a size of the user's, which stays if it suffices.
std::optional<Bearing> SearchBearingFrom(const BearingTask& task, BearingSize start, float length_step);

// Whether the user may choose this side (mm): up to a tenth beyond its maximum.
bool IsChoosableSide(float side, float max_side);

}  // namespace dravok::lager
