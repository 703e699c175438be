#pragma once

#include "girder/dv-einft/force_lines.h"
#include "toolbox/session.h"

namespace dravok::girder::einft {

// The moment and the shear line over one axis, each to its own scale and positive downward.
void DrawDiagrams(Session& session, const ForceLines& lines);

}  // namespace dravok::girder::einft
