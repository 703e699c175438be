#pragma once

#include "girder/dv-einft/force_lines.h"
#include "girder/span.h"
#include "toolbox/session.h"

namespace dravok::girder::einft {

// Asks for the supports and the span, and returns the girder without loads. `span` holds the defaults
// and takes the answers.
LoadedGirder InputSpanGeometry(Session& session, SpanGeometry& span);

}  // namespace dravok::girder::einft
