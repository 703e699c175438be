// The corbel's bending and shear results. It words them in an older way than the other programs.
#pragma once

#include "members/precast/dv-konso/corbel_design.h"
#include "platform/console.h"
#include "toolbox/paper.h"

namespace dravok::konso {

// Both clear the screen; no key is awaited.
void ShowOldBendingResult(Console& console, const CorbelBending& bending);
void ShowOldShearResult(Console& console, const CorbelShear& shear);

// Both print on a page that has been started.
void PrintOldBendingResult(Paper& paper, const CorbelBending& bending);
void PrintOldShearResult(Paper& paper, CorbelShear shear);

}  // namespace dravok::konso
