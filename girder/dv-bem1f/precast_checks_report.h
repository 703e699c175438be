// The blocks below their titles.
#pragma once

#include "girder/dv-bem1f/precast_checks.h"
#include "platform/text_out.h"

namespace dravok::girder::bem1f {

void WriteLateralStability(TextOut& out, const LateralStability& result);
// Leaves out the anchor lines if neither anchor is set, and writes one entry for each bearing,
// possibly none.
void WriteErection(TextOut& out, const LiftingAnchors& anchors, const std::vector<Bearing>& bearings);
void WriteBearingSketch(TextOut& out);

}  // namespace dravok::girder::bem1f
