// Eccentricities and soil pressure to DIN 1054, the plate's design moments, and the size proposal.
#pragma once

#include <cmath>
#include <optional>
#include <variant>

#include "members/ground/base-slab/contact_stress.h"
#include "members/ground/fumo/footing.h"

namespace dravok::fumo {

// In m, positive toward the right edge.
struct Eccentricity {
  float Value = 0;
  float Allowable = 0;

  bool IsAllowed() const { return std::abs(Value) <= Allowable; }
};

struct SoilResult {
  Footing Input;
  float SelfWeight = 0;  // kN

  // With the self weight.
  Eccentricity Permanent;
  Eccentricity Total;
  float Pressure = 0;  // kN/m², uniform on the reduced width

  // Without the self weight, which does not bend the plate.
  float DesignEccentricity = 0;  // m
  ground::ContactStress Stress;  // largest at the right edge
  float MX = 0;                  // kNm on the whole width LY
  float MY = 0;                  // kNm on the whole width LX

  bool PressureIsBelowLimit() const { return Pressure < Input.AllowablePressure; }
  bool EdgePressureIsBelowLimit() const { return Stress.Largest < Input.AllowableEdgePressure(); }
};

// Why the column's load gives no stresses to design with.
enum class Imbalance { NegativeEccentricity, ResultantOutsideBase };

// Throws for impossible dimensions and for a total N of 0 or less.
std::variant<SoilResult, Imbalance> CheckSoil(const Footing& footing);

inline constexpr float FirstProposedLength = 1;  // m

// The breadth LY that goes with a proposed length LX.
float ProposedBreadth(float length, float factor);

// The smallest footing, in steps of 5 cm up to 50 m, that meets every limit and has LX / LY = `factor`.
// AX / LX, the column and the thickness are those of the footing given.
std::optional<Dimensions> ProposeSize(Footing footing, float factor);

}  // namespace dravok::fumo
