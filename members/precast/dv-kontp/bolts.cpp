/*
 * Places the bolts behind the plate and derives their forces, anchorage and proofs from the
 * Connection alone, with no stored state. LayOutBolts is the base: its lever arms go into
 * ForcesInBolts and its cover into AllowableShear, and ProveBolts sets the two sides against each
 * other. Callers must check HasLeverArms before they ask for forces.
 */
#include "members/precast/dv-kontp/bolts.h"

#include <algorithm>
#include <cmath>

#include "members/precast/dv-kontp/plate.h"
#include "platform/error.h"

namespace dravok::kontp {
namespace {

constexpr float BetaR = 27;   // N/mm²
constexpr float Tau1 = 1.3f;  // bond stress, N/mm²

// Between a bolt and the member's side or rear face, mm.
constexpr float FaceDistance = 60;

// For d = 16 and a projection of 10 mm this is 27 × 16^2.1 / 1365 = 6.7 kN. A cover below 6 d
// reduces it by the square: 53 mm instead of 96 leaves about 0.30 of it.
float AllowableShear(const Connection& connection) {
  const float d = connection.BoltDiameter;
  const float cover_factor = std::min(LayOutBolts(connection).BoltConcreteCover / (6 * d), 1.0f);
  return BetaR * std::pow(d, 2.1f) / (36.6f * connection.BoltProjection + 999) * cover_factor * cover_factor;
}

// Up to 12 d the bond loses 20 mm: with d = 16, a length of 192 counts as 172, but 193 counts in
// full. A bent end divides by 0.7, so 280 mm hold like 400.
float AllowableTension(const Connection& connection) {
  const float d = connection.BoltDiameter;
  const float length = connection.BoltLength;
  const float end_factor = connection.BoltEndForm == "w" || connection.BoltEndForm == "W" ? 0.7f : 1.0f;
  const float effective_bond_length = length <= 12 * d ? length - 20 : length;
  return Tau1 / (end_factor * 1000) * Pi * d * effective_bond_length;
}

}  // namespace

float BoltCount(const Connection& connection) {
  return connection.BoltsPerRow * connection.BoltRows;
}

float BoltArea(const Connection& connection) {
  const float diameter_cm = connection.BoltDiameter / 10;
  return Pi * (diameter_cm * diameter_cm) * BoltCount(connection) / 4;
}

// One bolt more than there are gaps: 136 / 64 gives 2 whole gaps and 3 bolts.
float BoltLayout::MaxBoltsPerRow() const {
  return std::floor(GroupWidth / BoltSpacing) + 1;
}

float BoltLayout::MaxBoltRows() const {
  return std::floor(GroupHeight / BoltSpacing) + 1;
}

// In a member 210 mm wide, a plate of 200 overhangs by 5 on each side. Bolts of 16 mm then start
// from 3 d = 48, which gives a cover of 53, and move in to 60 - 5 = 55 from the plate's edge. The
// same distance applies at top and bottom.
BoltLayout LayOutBolts(const Connection& connection) {
  const float d = connection.BoltDiameter;
  const float plate_overhang = (connection.SectionWidth - connection.PlateWidth) / 2;
  const float least_edge_distance = (plate_overhang < d ? 3.0f : 2.0f) * d;
  // The cover takes no credit for bolts that are moved inward.
  const float cover = plate_overhang + least_edge_distance;
  const float edge_distance = cover < FaceDistance ? FaceDistance - plate_overhang : least_edge_distance;
  return {
      .BoltEdgeDistance = edge_distance,
      .BoltConcreteCover = cover,
      .BoltSpacing = 4 * d,
      .GroupWidth = connection.PlateWidth - 2 * edge_distance,
      .GroupHeight = connection.PlateHeight - 2 * edge_distance,
  };
}

// Once bolts are moved inward, the plate's width cancels out and GroupWidth is SectionWidth - 120.
bool SectionHasRoomForBolts(const Connection& connection) {
  return connection.SectionWidth > 2 * FaceDistance;
}

// With 20 kN of shear 20 mm off the axis and 136 mm between the bolts, the factor is 40 / 136 + 1
// = 1.294, so one of 4 bolts takes 6.5 kN.
BoltForces ForcesInBolts(const Connection& connection) {
  const BoltLayout layout = LayOutBolts(connection);
  const float n = BoltCount(connection);
  const float shear = std::abs(connection.PlateShear);
  const float shear_factor = 2 * std::abs(connection.AxisEccentricity) / layout.GroupWidth + 1;
  // Compression goes into the concrete and is not counted on to relieve the bolts.
  const float pull = std::max(connection.PlateNormalForce, 0.0f) + ForcesOnPlate(connection).MomentForce;
  const float prying = 2 * shear * std::abs(connection.OuterLoadDistance) / (layout.GroupHeight * n);
  const BoltForces forces{shear_factor * shear / n, 2 * shear_factor * pull / n + prying};
  RequireFinite(forces.BoltShear, forces.BoltTension);
  return forces;
}

// A length may use the depth less 60 mm. In a member 400 mm deep, 16 mm bolts need 440 straight,
// which exceeds 340, while the loop needs 220 and fits.
Anchorage RequiredAnchorage(const Connection& connection) {
  const float d = connection.BoltDiameter;
  const auto in_member = [&](float length) {
    return AnchorageLength{length, connection.SectionDepth - FaceDistance < length};
  };
  const float straight = 27.5f * d;
  const float bend_diameter = (d < 20 ? 4.0f : 7.0f) * d;
  return {
      .StraightAnchorage = in_member(straight),
      .LoopAnchorage = in_member(std::max(0.5f * straight, bend_diameter / 2 + d)),
      .BendDiameter = bend_diameter,
      .MinBoltLength = 5 * d,
  };
}

BoltProofs ProveBolts(const Connection& connection) {
  const BoltForces forces = ForcesInBolts(connection);
  const BoltProofs proofs{{AllowableShear(connection), forces.BoltShear},
                          {AllowableTension(connection), forces.BoltTension}};
  RequireFinite(proofs.Shear.Allowable, proofs.Tension.Allowable);
  return proofs;
}

}  // namespace dravok::kontp
