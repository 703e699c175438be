/*
 * Works out how hard the plate presses on the concrete and how thick it must be. ForcesOnPlate
 * gathers moment, shear and normal force into one pressure, ConcreteStress spreads it over the
 * plate's area, and RequiredThickness builds on both. The loads count by size alone, so their
 * signs make no difference.
 */
#include "members/precast/dv-kontp/plate.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"

namespace dravok::kontp {
namespace {

constexpr float PlateSteelLimit = 16;  // kN/cm²

}  // namespace

PlateForces ForcesOnPlate(const Connection& connection) {
  // Zero at a height of 50 mm; PlateSizePage refuses heights below 60, which leaves at least 10
  // mm.
  const float lever_arm = connection.PlateHeight - 50;
  const float moment = std::abs(connection.PlateMoment);
  const float moment_force = 1000 * moment / lever_arm;
  const float eccentric_moment = std::abs(connection.PlateShear * connection.OuterLoadDistance) / 1000;
  const float eccentric_force = 1000 * eccentric_moment / lever_arm;
  const float pressure = std::abs(connection.PlateNormalForce) + moment_force + eccentric_force;
  // 128.6 kN on a height of 200 mm gives 1286 / 257.2 = 5 cm, returned as 50 mm.
  const float width_cm = 10 * pressure / (ConcreteStressLimit * connection.PlateHeight);
  const PlateForces forces{moment_force, pressure, moment + eccentric_moment, 10 * width_cm};
  RequireFinite(forces.TotalMoment, forces.RequiredPlateWidth);
  return forces;
}

float ConcreteStress(const Connection& connection) {
  return 100 * ForcesOnPlate(connection).PlatePressure / (connection.PlateHeight * connection.PlateWidth);
}

bool ThicknessRequirement::IsMetBy(float thickness) const {
  // A requirement of 12.9 mm is met by 12.
  return thickness >= std::floor(RequiredPlateThickness);
}

ThicknessRequirement RequiredThickness(const Connection& connection) {
  const bool has_inner_bolts = connection.BoltsPerRow > 2 || connection.BoltRows > 2;
  const float by_table = (has_inner_bolts ? 1.25f : 1.0f) * connection.BoltDiameter;
  const float shorter_side = std::min(connection.PlateHeight, connection.PlateWidth);
  const float by_force = 1.443f * std::sqrt(ForcesOnPlate(connection).PlatePressure);
  const float by_stress = 0.865f * std::sqrt(ConcreteStress(connection) / PlateSteelLimit) * shorter_side;
  RequireFinite(by_table, by_force, by_stress);
  const float elastic = std::max(by_force, by_stress);
  return {by_table, elastic, std::max(by_table, elastic)};
}

}  // namespace dravok::kontp
