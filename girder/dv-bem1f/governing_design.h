// The design at the largest field moment and at the support with the larger shear force.
#pragma once

#include <string_view>

#include "girder/dv-bem1f/girder_job.h"
#include "rcdesign/bending.h"
#include "rcdesign/shear.h"

namespace dravok::girder::bem1f {

inline constexpr ShearRelease Release = ShearRelease::Rel0395;

struct GoverningDesign {
  float FieldArea = 0;  // of the section at the largest moment, m²
  BendingResult Field;
  std::string_view SupportLabel;
  ShearResult Support;
};

// Throws Fault::Overflow for values too large to design with.
GoverningDesign DesignGoverningSections(const GirderJob& job);

}  // namespace dravok::girder::bem1f
