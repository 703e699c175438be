/*
 * Turns shape, soil and loads into forces per metre of wall, all referred to the centre of the
 * base's underside so that they can simply be added. Thrust and Weight give each force its moment
 * about that point, and ForcesOn builds the contributions from them. These stay separate so that
 * load cases and section design can each pick their own.
 */
#include "members/ground/dv-wink/wall_forces.h"

#include <cmath>

#include "platform/error.h"

namespace dravok::wink {
namespace {

// At a height above the underside of the base.
Force Thrust(float force, float height) {
  return {.Horizontal = force, .Moment = force * height};
}

// At a distance from the centre of the base, positive toward the toe.
Force Weight(float force, float distance) {
  return {.Vertical = force, .Moment = force * distance};
}

}  // namespace

Force operator+(const Force& a, const Force& b) {
  return {a.Vertical + b.Vertical, a.Horizontal + b.Horizontal, a.Moment + b.Moment};
}

float Radians(float degrees) {
  return degrees * 3.141593f / 180;
}

float EarthPressureCoefficient(const Soil& soil) {
  const float phi = Radians(soil.FrictionAngle);
  const float delta = Radians(soil.WallFrictionAngle);
  // For 30 and 10 degrees the root is about 0.551 and the coefficient 0.304. A negative value
  // under the square root gives NaN, which ForcesOn catches in its sum.
  const float root = std::cos(phi) / (1 + std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta)));
  return root * root;
}

WallForces ForcesOn(const Wall& wall) {
  const WallShape& s = wall.Shape;
  const float k = EarthPressureCoefficient(wall.Soil);
  const float gamma = wall.Soil.UnitWeight;
  const float upper = wall.Loads.UpperSurcharge;
  const float hw = s.StemHeight();
  const float b = s.BaseWidth();
  // Lever arms to the middle of each part. With b1 = 1, b2 = 0.5 and b3 = 2.5, b is 4 and the arms
  // are 1.5, 0.75 and -0.75.
  const float to_toe = (b - s.B1) / 2;
  const float to_stem = (b - s.B2) / 2 - s.B1;
  const float to_heel = -(b - s.B3) / 2;
  const auto on_top = [&](const LineLoad& load) {
    return Weight(load.Vertical, to_stem) + Thrust(load.Horizontal, s.Hg) + Force{.Moment = load.Moment};
  };

  // The soil's pressure triangle is cut at the top of the base. The stem takes the part of height
  // hw; the base takes a rectangle of the pressure reached there and a small triangle of height
  // h1.
  const WallForces forces{
      .SoilOnStem = Thrust(gamma * k * hw * hw / 2, hw / 3 + s.H1),
      .SoilOnBase = Thrust(gamma * k * hw * s.H1, s.H1 / 2) + Thrust(gamma * k * s.H1 * s.H1 / 2, s.H1 / 3),
      .SurchargeOnStem = Thrust(k * upper * hw, hw / 2 + s.H1),
      .SurchargeOnBase = Thrust(k * upper * s.H1, s.H1 / 2),
      .Stem = Weight(s.B2 * hw * ConcreteUnitWeight, to_stem),
      .Base = Weight(b * s.H1 * ConcreteUnitWeight, 0),
      .SoilOverToe = Weight(s.B1 * s.H2 * gamma, to_toe),
      .SoilOverHeel = Weight(s.B3 * hw * gamma, to_heel),
      .SurchargeOverToe = Weight(s.B1 * wall.Loads.LowerSurcharge, to_toe),
      .SurchargeOverHeel = Weight(s.B3 * upper, to_heel),
      .PermanentLine = on_top(wall.Loads.Permanent),
      .LiveLine = on_top(wall.Loads.Live),
  };
  // Full() contains every contribution, so a single NaN or infinity among them shows up in this
  // sum.
  const Force all = forces.Full();
  RequireFinite(all.Vertical, all.Horizontal, all.Moment);
  return forces;
}

}  // namespace dravok::wink
