// The internal forces as DV-EINFT leaves them for the design and for the CAD program.
#pragma once

#include <string_view>
#include <vector>

#include "platform/record.h"

namespace dravok::girder {

inline constexpr std::string_view SectionForcesFile = "schnitgr.1ft";
inline constexpr std::string_view CadDiagramFile = "dc2-sch.1ft";

struct ForcePoint {
  float Position = 0;  // m
  float Moment = 0;    // kNm, sagging positive
  float Shear = 0;     // kN
};

struct SupportForces {
  float Moment = 0;  // kNm
  float Shear = 0;   // kN, absolute
};

struct SectionForces {
  SupportForces A;
  SupportForces B;
  float LargestMoment = 0;          // kNm
  float LargestMomentPosition = 0;  // m
  std::vector<ForcePoint> Points;   // from A to B, about a metre apart
};

// The span serves to tell a file that has lost its last rows.
SectionForces ReadSectionForces(RecordReader in, float span);
void WriteSectionForces(RecordWriter& out, const SectionForces& forces);
void WriteCadDiagram(RecordWriter& out, const SectionForces& forces);

}  // namespace dravok::girder
