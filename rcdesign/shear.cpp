/*
 * Finds the shear stress of a section, sorts it into one of three ranges and designs two-legged
 * stirrups for it. ShearEntry picks the width by release and passes the working section to
 * ShearDesign, which fills the result step by step. DesignStirrups reads the stress and range from
 * that result, so both must be set before it is called. Where no design is possible, Stirrups
 * stays empty, and callers have to test it.
 */
#include "rcdesign/shear.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/error.h"

namespace dravok {
namespace {

// MN/m². The limit τ02 holds for beams and slabs alike.
struct ShearLimits {
  int Grade;
  float Tau012;
  float Tau02;
  float SlabTau011a;
  float SlabTau011b;
};

constexpr std::array<ShearLimits, 5> ShearLimitTable{{
    {15, 0.5f, 1.2f, 0.25f, 0.35f},
    {25, 0.75f, 1.8f, 0.35f, 0.5f},
    {35, 1.0f, 2.4f, 0.4f, 0.6f},
    {45, 1.1f, 2.7f, 0.5f, 0.7f},
    {55, 1.25f, 3.0f, 0.55f, 0.8f},
}};

struct Mesh {
  float Area;  // of both legs, cm²/m
  int Number;
};

constexpr std::array<Mesh, 9> StirrupMeshTable{{
    {2.62f, 131},
    {3.76f, 188},
    {4.42f, 221},
    {5.14f, 257},
    {6.34f, 317},
    {7.54f, 377},
    {8.86f, 443},
    {10.26f, 513},
    {11.78f, 589},
}};

ShearLimits LimitsOf(int grade) {
  for (const ShearLimits& limits : ShearLimitTable) {
    if (limits.Grade == grade) return limits;
  }
  // A grade missing from the table gets the limits of B15, the lowest ones.
  return ShearLimitTable.front();
}

SlabRange SlabRangeOf(float tau0, const ShearLimits& limits, float depth) {
  // Deep slabs get reduced limits, and the smaller of two factors counts. At 60 cm these are 0.663
  // and 0.8, so the B25 limit of 0.5 falls to 0.33; at 20 cm both are 1.
  const float k =
      std::min(std::clamp(20 / depth + 0.33f, 0.5f, 1.0f), std::clamp(12 / depth + 0.6f, 0.7f, 1.0f));
  if (tau0 <= limits.SlabTau011a * k) return SlabRange::Tau011a;
  if (tau0 <= limits.SlabTau011b * k) return SlabRange::Tau011b;
  return tau0 <= limits.Tau02 * k ? SlabRange::Tau02 : SlabRange::TooHigh;
}

float StirrupStress(int range, float tau0, const ShearLimits& limits) {
  if (range == 1) return 0.4f * tau0;
  return range == 2 ? std::max(tau0 * tau0 / limits.Tau02, 0.4f * tau0) : tau0;
}

float MaxSpacing(int range, float depth) {
  if (range == 1) return std::min(0.8f * depth, 25.0f);
  return range == 2 ? std::min(0.6f * depth, 20.0f) : std::min(0.3f * depth, 15.0f);
}

int SmallestMesh(float area) {
  for (const Mesh& mesh : StirrupMeshTable) {
    if (mesh.Area >= area) return mesh.Number;
  }
  // Even the largest mesh is too small; 0 tells the report to offer none.
  return 0;
}

Stirrups DesignStirrups(const ShearResult& shear, const ShearLimits& limits) {
  Stirrups stirrups;
  stirrups.DesignShearStress = StirrupStress(shear.ShearRange, shear.ShearStress, limits);
  stirrups.StirrupArea = 175 * stirrups.DesignShearStress * shear.Section.Bu / shear.Materials.BetaS;
  stirrups.MaxStirrupSpacing = MaxSpacing(shear.ShearRange, shear.Section.D);
  // Goes from thick to thin, so the first diameter that fits gives the widest spacing. If none
  // fits, φ6 remains with a spacing above the maximum, and ChosenSpacing then returns the maximum.
  for (const int diameter : {16, 14, 12, 10, 8, 6}) {
    const float spacing =
        0.5f * std::numbers::pi_v<float> * static_cast<float>(diameter * diameter) / stirrups.StirrupArea;
    stirrups.StirrupDiameter = diameter;
    stirrups.StirrupSpacing = spacing;
    // Stirrups thicker than 10 mm are taken only where they must stand close.
    if (spacing <= stirrups.MaxStirrupSpacing && (diameter <= 10 || spacing <= 10)) break;
  }
  // In range 3 the largest spacing reaches 15 cm only from a depth of about 50 cm, so shallower
  // sections get no mesh there.
  if (stirrups.MaxStirrupSpacing >= 15) stirrups.StirrupMesh = SmallestMesh(stirrups.StirrupArea);
  RequireFinite(stirrups.StirrupArea, stirrups.StirrupSpacing);
  return stirrups;
}

float ShearWidth(ShearRelease release, const SectionDimensions& dimensions) {
  if (release == ShearRelease::Rel0293) return BottomOrWebWidth(dimensions);
  if (dimensions.WebWidth > 0) return dimensions.WebWidth;
  // A section without a web falls back on a flange, so the width is 0 only if all three are.
  return dimensions.BottomWidth > 0 ? dimensions.BottomWidth : dimensions.TopWidth;
}

}  // namespace

float Stirrups::ChosenSpacing() const {
  return std::min(StirrupSpacing, MaxStirrupSpacing);
}

ShearResult ShearDesign(const WorkingSection& section, const Materials& materials, float shear_force) {
  ShearResult result{section, materials, shear_force};
  // With a top flange the lever arm runs from the steel to the middle of Do, otherwise it is taken
  // as 0.85 of the static depth.
  const float lever_arm = section.Bo > 0 ? section.StaticDepth - section.Do / 2 : 0.85f * section.StaticDepth;
  result.TooThin = lever_arm <= 0 || section.Bu <= 0;
  if (result.TooThin) return result;

  // Without any force the required spacing would be infinite.
  const float force = shear_force == 0 ? 0.001f : std::abs(shear_force);
  // The factor 10 turns kN/cm² into MN/m².
  const float tau0 = 10 * force / (section.Bu * lever_arm);
  RequireFinite(tau0);
  const ShearLimits limits = LimitsOf(materials.Concrete.Grade);
  result.ShearStress = tau0;
  result.ShearRange = tau0 <= limits.Tau012 ? 1 : tau0 <= limits.Tau02 ? 2 : 3;
  result.Slab = SlabRangeOf(tau0, limits, section.D);
  if (result.ShearRange < 3 || section.D >= 30) result.Stirrups = DesignStirrups(result, limits);
  return result;
}

ShearResult ShearEntry(ShearRelease release, const SectionDimensions& dimensions, const Materials& materials,
                       float shear_force) {
  return ShearDesign(WorkingSectionOf(dimensions, ShearWidth(release, dimensions)), materials, shear_force);
}

}  // namespace dravok
