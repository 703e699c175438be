#pragma once

#include "members/ground/dv-wink/wall.h"
#include "platform/console.h"
#include "toolbox/closing_menu.h"

namespace dravok::wink {

// The sketch and the four input pages. The wall's values are the defaults, but for line loads and materials.
void AskWall(Console& console, Wall& wall);

ClosingChoice WallMenu(Console& console);

}  // namespace dravok::wink
