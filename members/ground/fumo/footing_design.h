#pragma once

#include "members/ground/fumo/plate.h"
#include "members/ground/fumo/punching.h"
#include "members/ground/fumo/soil_pressure.h"

namespace dravok::fumo {

// One complete calculation, with the inputs that it was made from.
struct FootingDesign {
  SoilResult Soil;
  PlateResult Plate;
  PunchingResult Punching;
};

}  // namespace dravok::fumo
