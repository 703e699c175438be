#pragma once

#include "platform/console.h"

namespace dravok::tovis2 {

// Draws the block letters again and again until a key is pressed.
void ShowStartScreen(Console& console);

}  // namespace dravok::tovis2
