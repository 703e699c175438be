#pragma once

#include "platform/console.h"

namespace dravok::girder::menu {

// On a cleared screen.
void ShowMenu(Console& console);
void ShowEndScreen(Console& console);

}  // namespace dravok::girder::menu
