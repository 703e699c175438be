#pragma once

#include "members/precast/dv-konso/corbel_design.h"
#include "platform/console.h"

namespace dravok::konso {

// Has the user choose the design's top and bottom loops. False, after the advice to enlarge the corbel,
// if there are none to choose from.
bool ChooseLoops(Console& console, CorbelDesign& design);

}  // namespace dravok::konso
