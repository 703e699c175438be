// The design of a one-sided corbel. Lengths are in cm and forces in kN.
#pragma once

#include <optional>
#include <string>

#include "members/precast/dv-konso/loops.h"
#include "rcdesign/bending.h"
#include "rcdesign/shear.h"
#include "rcdesign/strut_and_tie.h"

namespace dravok::konso {

struct CorbelPosition {
  std::string Name;
  std::string LoadOrigin;  // the position that the load comes from
  dravok::Materials Materials;
};

// The diameter in which the bending result counts its bars, mm.
inline constexpr int CountedBarDiameter = 14;

struct CountedBars {
  float Count = 0;
  float Area = 0;  // cm²
};

// The bars that cover an area; a hundredth of a bar may be missing.
CountedBars CountBars(float required_area);

struct CorbelBending {
  BendingResult Design;
  CountedBars CompressionBars;
  CountedBars TensionBars;
  float ReinforcementRatio = 0;  // all counted bars over the gross section, %
};

struct CorbelShear {
  ShearResult Design;
  float StirrupLength = 0;  // cutting length with hooks; 0 without stirrups
};

// The corbel as strut and tie, with the strut's angle in degrees as this program rounds it.
StrutAndTie DesignTruss(const Corbel& corbel, const Materials& materials);

// Both throw Fault::Overflow for values too large to design with. The moment is taken at the column's axis.
CorbelBending Biegebemessung(const Corbel& corbel, const Materials& materials, float half_column_width);
CorbelShear Schubbemessung(const Corbel& corbel, const Materials& materials);

struct CorbelDesign {
  CorbelPosition Position;
  Corbel Geometry;
  // Where bending governs, only the corbel condition of this counts.
  StrutAndTie Truss;
  std::optional<CorbelBending> Bending;
  CorbelShear Shear;
  Loops TopLoops;
  Loops BottomLoops;

  // A section too thin for its moment has no requirements at all.
  bool HasRequirements() const { return !Bending || !Bending->Design.TooThin; }
  // cm²
  float TopRequirement() const;
  float BottomRequirement() const;
};

}  // namespace dravok::konso
