// Web and support reinforcement, deflections and notched ends.
#pragma once

#include <optional>

#include "girder/dv-bem1f/governing_design.h"

namespace dravok::girder::bem1f {

// In whole mm.
struct CrackedDeflection {
  float Initial = 0;
  float Final = 0;  // with creep and shrinkage
};

// What builds on the tension steel is missing where the field section has no design.
struct FurtherResults {
  std::optional<float> WebSteel;  // cm²
  float SupportSteel = 0;         // horizontal, cm²
  float UncrackedDeflection = 0;  // whole mm
  std::optional<CrackedDeflection> Cracked;
  std::optional<float> Camber;  // whole mm; only where one is worth making
  float Rotation = 0;           // at the support, rad
  float RotationDegrees = 0;
};

// Throws Fault::Overflow for absurd sizes.
FurtherResults ComputeFurtherResults(const GirderJob& job, const GoverningDesign& design);

struct Notch {
  float Height = 0;  // cm
  float Length = 0;  // cm
};

// At least 10 cm of the shallower end must remain.
bool NotchFits(const GirderJob& job, Notch notch);

// Areas in cm².
struct NotchedEnd {
  Notch Size;
  float HorizontalLoops = 0;
  float VerticalStirrups = 0;
  float InclinedBars = 0;
};

// The shear force is in kN. Throws Fault::Overflow for absurd sizes.
NotchedEnd DesignNotchedEnd(const GirderJob& job, Notch notch, float shear_force);

}  // namespace dravok::girder::bem1f
