// Bending with axial force to DIN 1045, with the global safety factor 1.75.
#pragma once

#include "rcdesign/materials.h"
#include "rcdesign/section.h"

namespace dravok {

struct BendingLoads {
  float Moment = 0;      // kNm; the caller knows from its sign which face is in tension
  float AxialForce = 0;  // kN, tension positive, acting midway between the two layers of steel
};

struct BendingResult {
  WorkingSection Section;
  dravok::Materials Materials;
  BendingLoads Loads;

  float DesignMoment = 0;          // Ms about the tension steel, kNm
  float AS1 = 0;                   // compression steel, cm²
  float AS2 = 0;                   // tension steel, cm²; negative under strong compression
  float CompressionZoneDepth = 0;  // cm
  // No design exists: there is no static depth, or compression steel is needed but would not lie in
  // the compression zone. AS1 and AS2 are then 0 and must not be shown as requirements.
  bool TooThin = false;

  bool NeedsNewSection() const { return TooThin || AS1 > AS2; }
};

// Both throw Fault::Overflow for values too large to design with.
BendingResult DesignBending(const WorkingSection& section, const Materials& materials, BendingLoads loads);
// The compression zone is as wide as B unten or the web, never as the top flange.
BendingResult BendingEntry(const SectionDimensions& dimensions, const Materials& materials,
                           BendingLoads loads);

}  // namespace dravok
