// The fillet welds around the bolts, in St37.
#pragma once

#include "members/precast/dv-kontp/connection.h"

namespace dravok::kontp {

inline constexpr float WeldStressLimit = 13.5f;  // kN/cm²

struct Weld {
  float WeldMin = 0;      // mm
  float WeldMax = 0;      // mm
  float WeldSize = 0;     // mm
  float WeldArea = 0;     // cm²
  float WeldInertia = 0;  // cm⁴
  float WeldModulus = 0;  // cm³
  float WeldStress1 = 0;  // normal, kN/cm²
  float WeldStress2 = 0;  // shear
  float WeldStress3 = 0;  // combined, so never below the other two

  bool Holds() const { return WeldStress3 < WeldStressLimit; }
};

// The thinnest weld that holds, in whole millimetres from WeldMin; or the one that fails at WeldMax.
Weld DesignWeld(const Connection& connection);

}  // namespace dravok::kontp
