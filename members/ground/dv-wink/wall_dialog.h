#pragma once

#include "members/ground/dv-wink/wall.h"
#include "platform/console.h"

namespace dravok::wink {

// The sketch and the four input pages. The wall's values are the defaults, but for line loads and materials.
void AskWall(Console& console, Wall& wall);

// In the order of their numbers.
enum class MenuItem { End, NewWall, ShowAgain, Print };

MenuItem WallMenu(Console& console);

}  // namespace dravok::wink
