// Punching shear in the round section about the column, to DIN 1045.
#pragma once

#include "members/ground/fumo/plate.h"
#include "members/ground/fumo/soil_pressure.h"

namespace dravok::fumo {

struct PunchingStress {
  float ReducedShear = 0;  // kN: N less the soil's reaction under the punching cone
  float Tau = 0;           // MN/m²
};

// Throws if the plate has no room for a round section.
PunchingStress PunchingStressOf(const SoilResult& soil, EffectiveDepths depths);

// The reinforcement ratio of the column strip, in %.
float ProposedStripRatio(const Dimensions& size);
bool IsValidStripRatio(float ratio);

enum class PunchingVerdict { NoShearSteel, ShearSteel, TooHigh };

struct PunchingResult {
  PunchingStress Stress;
  float StripRatio = 0;  // %
  float Tau011 = 0;      // MN/m², with the factors for steel and ratio
  float Tau02 = 0;
  float ShearSteel = 0;  // cm², if the verdict asks for it

  PunchingVerdict Verdict() const;
};

// For the concretes B15 to B45.
PunchingResult CheckPunching(PunchingStress stress, float strip_ratio, const Materials& materials);

}  // namespace dravok::fumo
