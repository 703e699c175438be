// The plate itself: its pressure on the concrete B45 and its thickness in St37.
#pragma once

#include "members/precast/dv-kontp/connection.h"

namespace dravok::kontp {

inline constexpr float ConcreteStressLimit = 1.286f;  // kN/cm²
inline constexpr float MinPlateHeight = 60;           // mm
inline constexpr float MinPlateThickness = 5;         // mm

// These follow from the plate's height alone.
struct PlateForces {
  float MomentForce = 0;         // kN
  float PlatePressure = 0;       // kN
  float TotalMoment = 0;         // kNm
  float RequiredPlateWidth = 0;  // mm
};

PlateForces ForcesOnPlate(const Connection& connection);

// kN/cm²
float ConcreteStress(const Connection& connection);

// mm
struct ThicknessRequirement {
  float TablePlateThickness = 0;
  float ElasticPlateThickness = 0;
  float RequiredPlateThickness = 0;

  // Fractions of a millimetre are let pass.
  bool IsMetBy(float thickness) const;
};

ThicknessRequirement RequiredThickness(const Connection& connection);

}  // namespace dravok::kontp
