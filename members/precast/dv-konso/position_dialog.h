#pragma once

#include "members/precast/dv-konso/corbel_design.h"
#include "toolbox/session.h"

namespace dravok::konso {

// Clears the screen and shows date, letterhead and title.
void StartPage(Session& session);

CorbelPosition AskPosition(Session& session);

// Load, width and distance are above 0, and the height leaves a static depth.
Corbel AskGeometry(Console& console);

// cm, not below 0.
float AskHalfColumnWidth(Console& console);

}  // namespace dravok::konso
