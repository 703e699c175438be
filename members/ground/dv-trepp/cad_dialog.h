#pragma once

#include "toolbox/session.h"

namespace dravok::trepp {

// Explains how the flight gets into a drawing and offers the CAD program. Does not return once that starts.
void HandOverToCad(Session& session);

}  // namespace dravok::trepp
