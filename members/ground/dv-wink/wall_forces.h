// Earth pressure, weights and loads, as forces on the underside of the base.
#pragma once

#include "members/ground/dv-wink/wall.h"

namespace dravok::wink {

// In kN/m and kNm/m: downward, toward the toe, and about the centre of the base, tipping toward the toe.
struct Force {
  float Vertical = 0;
  float Horizontal = 0;
  float Moment = 0;
};

Force operator+(const Force& a, const Force& b);

struct WallForces {
  // Earth pressure on the stem and on the back of the base, from the soil and from the surcharge.
  Force SoilOnStem;
  Force SoilOnBase;
  Force SurchargeOnStem;
  Force SurchargeOnBase;

  Force Stem;
  Force Base;
  Force SoilOverToe;
  Force SoilOverHeel;
  Force SurchargeOverToe;
  Force SurchargeOverHeel;

  Force PermanentLine;
  Force LiveLine;

  // What is always there, the line loads aside. The soil over the toe may be dug away and is not in it.
  Force WallAndBackfill() const { return Stem + Base + SoilOverHeel + SoilOnStem + SoilOnBase; }
  Force SurchargePressure() const { return SurchargeOnStem + SurchargeOnBase; }
  Force Permanent() const { return WallAndBackfill() + SoilOverToe + PermanentLine; }
  // The live loads that tip the wall.
  Force Unfavourable() const { return Permanent() + SurchargePressure() + SurchargeOverToe + LiveLine; }
  Force UpperSurchargeOnly() const {
    return WallAndBackfill() + SoilOverToe + SurchargePressure() + SurchargeOverHeel;
  }
  Force Full() const { return Unfavourable() + SurchargeOverHeel; }
};

float Radians(float degrees);

// The horizontal share of Coulomb's active pressure, for a vertical back and a level backfill.
float EarthPressureCoefficient(const Soil& soil);

// Throws Fault::Overflow for angles without an active pressure and for values that are too large.
WallForces ForcesOn(const Wall& wall);

}  // namespace dravok::wink
