#pragma once

#include "members/precast/dv-kontp/bolts.h"
#include "members/precast/dv-kontp/plate.h"
#include "members/precast/dv-kontp/weld.h"

namespace dravok::kontp {

// A finished connection with all its results.
struct ConnectionDesign {
  Connection Input;
  float ConcreteStress = 0;  // kN/cm²
  BoltLayout Layout;
  BoltForces Forces;
  Anchorage BoltAnchorage;
  BoltProofs Proofs;
  ThicknessRequirement Thickness;
  Weld FilletWeld;
  float SteelWeight = 0;  // kg
};

ConnectionDesign DesignConnection(const Connection& connection);

// Of plate and bolts, kg.
float SteelWeight(const Connection& connection);

}  // namespace dravok::kontp
