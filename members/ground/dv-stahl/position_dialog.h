// The table in which positions are typed and corrected.
#pragma once

#include "members/ground/dv-stahl/bar_list.h"
#include "platform/console.h"

namespace dravok::stahl {

// Appends positions, ten to a screen, until a position number is left empty.
void EnterPositions(Console& console, BarList& list);

// Shows the position and lets one of its fields be typed again.
void CorrectPosition(Console& console, BarPosition& position);

}  // namespace dravok::stahl
