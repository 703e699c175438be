// A corbel as one strut and one tie.
#pragma once

#include "rcdesign/materials.h"

namespace dravok {

struct Corbel {
  float Load = 0;          // F, kN
  float Width = 0;         // cm
  float LoadDistance = 0;  // a, from the load to the face, cm
  float Height = 0;        // cm

  float StaticDepth() const { return Height - 5; }
};

struct StrutAndTie {
  float StaticDepth = 0;  // cm
  float LeverArm = 0;     // cm
  float Slenderness = 0;  // a / h'
  float TieForce = 0;     // kN
  float TanAlpha = 0;
  float Alpha = 0;  // of the strut against the tie, degrees
  float CosAlpha = 0;
  float StrutForce = 0;     // kN
  float StrutDepth = 0;     // cm
  float StrutStress = 0;    // kN/m²
  float AllowedStress = 0;  // kN/m²
  float TieSteel = 0;       // cm²

  // Otherwise it is a cantilever, and bending governs.
  bool IsCorbel() const { return Slenderness <= 1; }
  bool StrutHolds() const { return StrutStress < AllowedStress; }
};

// Width, load distance and static depth must be above 0. Throws Fault::Overflow for absurd sizes. Releases
// of the corbel check turn the strut's angle into degrees with differently rounded factors.
StrutAndTie DesignStrutAndTie(const Corbel& corbel, const Materials& materials,
                              float degrees_per_radian = 57.29578f);

}  // namespace dravok
