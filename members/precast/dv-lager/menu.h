#pragma once

#include "platform/console.h"

namespace dravok::lager {

// In the order of the menu's numbers.
enum class MenuChoice { End, NewSystem, Correction, Print };

MenuChoice AskMenu(Console& console);

}  // namespace dravok::lager
