// The girder's own weight, as loads for DV-EINFT and as sums for DV-BEM1F. The span is in m.
#pragma once

#include <vector>

#include "girder/section_files.h"

namespace dravok::girder::quer1 {

std::vector<Load> OwnWeightLoads(const GirderSectionList& list, float span);

// Throws Fault::Overflow for absurd sizes.
GirderWeightRecord GirderWeight(const GirderSectionList& list, float span);

}  // namespace dravok::girder::quer1
