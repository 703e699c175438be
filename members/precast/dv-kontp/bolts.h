// The anchor bolts of BSt 500 in concrete B45: their places, forces, anchorage and proofs.
#pragma once

#include "members/precast/dv-kontp/connection.h"

namespace dravok::kontp {

inline constexpr float Pi = 3.1416f;         // as the printed formulas have it
inline constexpr float MinBoltDiameter = 4;  // mm

float BoltCount(const Connection& connection);
// Of all bolts, cm².
float BoltArea(const Connection& connection);

// mm
struct BoltLayout {
  float BoltEdgeDistance = 0;  // from the plate's edge
  float BoltConcreteCover = 0;
  float BoltSpacing = 0;
  // The lever arms between the outermost bolts.
  float GroupWidth = 0;
  float GroupHeight = 0;

  bool HasLeverArms() const { return GroupWidth > 0 && GroupHeight > 0; }
  float MaxBoltsPerRow() const;
  float MaxBoltRows() const;
};

BoltLayout LayOutBolts(const Connection& connection);

// False if the member is so narrow that no plate gives its bolts a lever arm.
bool SectionHasRoomForBolts(const Connection& connection);

// In the most heavily loaded bolt, kN.
struct BoltForces {
  float BoltShear = 0;
  float BoltTension = 0;
};

// The layout must have lever arms.
BoltForces ForcesInBolts(const Connection& connection);

struct AnchorageLength {
  float Length = 0;  // mm
  bool ExceedsDepth = false;
};

struct Anchorage {
  AnchorageLength StraightAnchorage;
  AnchorageLength LoopAnchorage;
  float BendDiameter = 0;   // mm
  float MinBoltLength = 0;  // mm
};

Anchorage RequiredAnchorage(const Connection& connection);

// kN
struct Proof {
  float Allowable = 0;
  float Force = 0;

  bool Holds() const { return Allowable > Force; }
};

struct BoltProofs {
  Proof Shear;
  Proof Tension;
};

BoltProofs ProveBolts(const Connection& connection);

}  // namespace dravok::kontp
