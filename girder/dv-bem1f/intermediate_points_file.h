// The table of intermediate points for the CAD program; no program of the suite reads it.
#pragma once

#include <string_view>
#include <vector>

#include "girder/dv-bem1f/intermediate_points.h"
#include "platform/record.h"

namespace dravok::girder::bem1f {

inline constexpr std::string_view IntermediatePointsFile = "dc2-zwp.1ft";

void WriteIntermediatePoints(RecordWriter& out, const std::vector<PointDesign>& points);

}  // namespace dravok::girder::bem1f
