// Everything that the design starts from.
#pragma once

#include <vector>

#include "girder/force_files.h"
#include "girder/section_files.h"
#include "girder/span.h"
#include "rcdesign/materials.h"

namespace dravok::girder::bem1f {

struct GirderJob {
  SpanGeometry Span;
  dravok::Materials Materials;
  float AxialForce = 0;  // kN, tension positive, constant along the girder
  SectionForces Forces;
  GirderSectionList Girder;   // from end to end
  GirderWeightRecord Weight;  // its length is the one designed with

  const SectionBlock& FirstSection() const { return Girder.Sections.front().Block; }
  const SectionBlock& LastSection() const { return Girder.Sections.back().Block; }
};

// Puts the first section at the start, and adds the end that a parallel or double-pitched girder lacks.
GirderSectionList FromEndToEnd(GirderSectionList list, float span);

// Interpolated between its neighbours; beyond an end, the section of that end.
SectionBlock SectionAt(const std::vector<SectionRecord>& sections, float position);

}  // namespace dravok::girder::bem1f
