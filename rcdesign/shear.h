// Shear design with two-legged stirrups to DIN 1045.
#pragma once

#include <optional>

#include "rcdesign/materials.h"
#include "rcdesign/section.h"

namespace dravok {

struct Stirrups {
  float DesignShearStress = 0;  // what the stirrups carry, MN/m²
  float StirrupArea = 0;        // cm²/m
  int StirrupDiameter = 0;      // mm
  float StirrupSpacing = 0;     // cm, as the area requires it; it may exceed the largest allowed
  float MaxStirrupSpacing = 0;  // cm
  int StirrupMesh = 0;          // the R mesh that would serve instead, or 0

  float ChosenSpacing() const;
};

// The lowest limit of DIN 1045, table 13, that the section would keep as a slab.
enum class SlabRange { Tau011a, Tau011b, Tau02, TooHigh };

struct ShearResult {
  WorkingSection Section;
  dravok::Materials Materials;
  float ShearForce = 0;  // kN, as given; its sign does not matter

  bool TooThin = false;   // there is no lever arm, and none of the following
  float ShearStress = 0;  // τ0, MN/m²
  int ShearRange = 0;     // 1 to 3
  SlabRange Slab = SlabRange::TooHigh;
  // Nothing if the design is inadmissible: range 3 in a section less than 30 cm deep, or too thin.
  std::optional<dravok::Stirrups> Stirrups;
};

// The releases differ in the width they design for. That of 02.93 takes B unten where there is a
// bottom flange, which is unsafe for I-sections; that of 03.95 takes the web.
enum class ShearRelease { Rel0293, Rel0395 };

// Both throw Fault::Overflow for values too large to design with.
ShearResult ShearDesign(const WorkingSection& section, const Materials& materials, float shear_force);
ShearResult ShearEntry(ShearRelease release, const SectionDimensions& dimensions, const Materials& materials,
                       float shear_force);

}  // namespace dravok
