#pragma once

#include "shell/dv-menu/menu_file.h"
#include "toolbox/session.h"

namespace dravok::menu {

// Chosen: DV-WAHL.BAT holds the entry's command line.
enum class MenuEnd { Quit, Chosen };

// Lets the user move through the menus until one of the two ends, and leaves the screen empty.
MenuEnd MenuInputLoop(Session& session, const MenuTables& tables);

}  // namespace dravok::menu
