// The list as a text without page breaks, for a CAD program to place on the plan.
#pragma once

#include "members/ground/dv-stahl/bar_list.h"
#include "platform/console.h"

namespace dravok::stahl {

// Tells how to import the text, then writes it to c:\stahl.cad. Throws if that fails.
void CadSteelListPage(Console& console, const BarList& list);

}  // namespace dravok::stahl
