#include "members/ground/dv-wink/sections.h"

#include <cmath>

#include "platform/error.h"

namespace dravok::wink {
namespace {

// From a section's middle to its steel.
float SteelOffset(float thickness, const WallShape& shape) {
  return thickness / 2 - shape.C;
}

// The axial force acts at the section's middle. As for any section, the moment is taken about the steel
// on the side in tension, so that tension relieves it and compression adds to it.
ground::RequiredSteel SteelWithAxialForce(float moment, float axial_force, float thickness,
                                          const Wall& wall) {
  const float moment_about_steel = std::abs(moment) - axial_force * SteelOffset(thickness, wall.Shape);
  ground::RequiredSteel steel =
      ground::WallBendingDesign(moment_about_steel, thickness - wall.Shape.C, wall.Materials);
  steel.Area += 17.5f * axial_force / wall.Materials.BetaS;
  RequireFinite(steel.Area);
  // An overloaded section must never read as one that needs no steel.
  if (steel.Area <= 0) steel.Area = steel.NeedsCompressionSteel ? ground::CannotBeDesigned : 0;
  return steel;
}

// Of a cantilever's own weight and of the load on it.
float DownwardMoment(float length, const Force& load, const WallShape& shape) {
  return (ConcreteUnitWeight * length * shape.H1 + load.Vertical) * length / 2;
}

}  // namespace

SectionResult DesignStem(const Wall& wall, const WallForces& forces) {
  const WallShape& shape = wall.Shape;
  const LineLoad top = wall.Loads.Total();
  const float hw = shape.StemHeight();
  const float m = forces.SurchargeOnStem.Horizontal * hw / 2 + forces.SoilOnStem.Horizontal * hw / 3 +
                  top.Horizontal * hw + top.Moment;
  const float n = -(forces.Stem.Vertical + top.Vertical);
  return {m, n, SteelWithAxialForce(m, n, shape.B2, wall)};
}

SectionResult DesignToe(const Wall& wall, const WallForces& forces, const BaseCheck& base) {
  const WallShape& shape = wall.Shape;
  if (shape.B1 == 0) return {};
  if (!base.Stress) return {.Steel = {ground::CannotBeDesigned}};
  const float m = base.Stress->NearCantileverMoment(shape.B1) -
                  DownwardMoment(shape.B1, forces.SoilOverToe + forces.SurchargeOverToe, shape);
  return {.M = m, .Steel = ground::WallBendingDesign(m, shape.H1 - shape.C, wall.Materials)};
}

SectionResult DesignHeel(const Wall& wall, const WallForces& forces, const BaseCheck& base) {
  const WallShape& shape = wall.Shape;
  if (shape.B3 == 0) return {};
  // The heel's share of the base friction hangs on the stem.
  const float n = forces.Full().Horizontal * shape.B3 / shape.BaseWidth();
  RequireFinite(n);
  if (!base.Stress) return {.N = n, .Steel = {ground::CannotBeDesigned}};
  const float m = base.Stress->FarCantileverMoment(shape.B1 + shape.B2) -
                  DownwardMoment(shape.B3, forces.SoilOverHeel + forces.SurchargeOverHeel, shape);
  return {m, n, SteelWithAxialForce(m, n, shape.H1, wall)};
}

}  // namespace dravok::wink
