// The pages with which the work on an order begins.
#pragma once

#include "members/precast/dv-fassa/desk.h"

namespace dravok::fassa {

void ShowIntroduction(Console& console);

bool WantsServiceLists(Session& session);

// Number, project name and whether to print. A stored order brings its presets.
void AskOrder(Console& console, Desk& desk);

}  // namespace dravok::fassa
