/*
 * Gathers the results of plate, bolts and weld for one connection and works out its steel weight.
 * The bolts must have lever arms, as their forces are computed here too.
 */
#include "members/precast/dv-kontp/connection_design.h"

namespace dravok::kontp {

ConnectionDesign DesignConnection(const Connection& connection) {
  return {
      .Input = connection,
      .ConcreteStress = ConcreteStress(connection),
      .Layout = LayOutBolts(connection),
      .Forces = ForcesInBolts(connection),
      .BoltAnchorage = RequiredAnchorage(connection),
      .Proofs = ProveBolts(connection),
      .Thickness = RequiredThickness(connection),
      .FilletWeld = DesignWeld(connection),
      .SteelWeight = SteelWeight(connection),
  };
}

float SteelWeight(const Connection& connection) {
  const float unit_weight = 78.5f;  // kN/m³
  const float bolts_cm3 = (connection.BoltLength + connection.BoltProjection) * BoltArea(connection) / 10;
  const float plate_cm3 = connection.PlateThickness * connection.PlateHeight * connection.PlateWidth / 1000;
  // The factors come to 0.00785 kg per cm³, so 281 cm³ of bolts and 1000 of plate weigh 10.1 kg.
  return (bolts_cm3 + plate_cm3) * unit_weight * 1000 / 1e7f;
}

}  // namespace dravok::kontp
