// The design at every row of the force table, with the diameters of the governing sections.
#pragma once

#include <optional>
#include <vector>

#include "girder/bar_choice.h"
#include "girder/dv-bem1f/governing_design.h"

namespace dravok::girder::bem1f {

// In mm.
struct Diameters {
  int Top = 0;
  int Bottom = 0;
  std::optional<int> Stirrup;  // nothing if the support's design is inadmissible
};

Diameters DiametersOf(const ChosenBars& bars, const ShearResult& support);

struct PointStirrups {
  float Area = 0;     // cm²/m
  int Diameter = 0;   // mm
  float Spacing = 0;  // whole cm
};

struct BarLayer {
  float Area = 0;    // required, cm²
  float Count = 0;   // whole bars
  int Diameter = 0;  // mm
};

struct PointDesign {
  ForcePoint Forces;
  WorkingSection Section;  // with the web's width
  // Where there is no design, area, spacing and counts are 0.
  bool HasStirrups = false;
  bool HasBars = false;
  PointStirrups Stirrups;
  BarLayer Top;
  BarLayer Bottom;
};

// Throws Fault::Overflow for values too large to design with.
std::vector<PointDesign> DesignIntermediatePoints(const GirderJob& job, const Diameters& diameters);

}  // namespace dravok::girder::bem1f
