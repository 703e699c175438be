#pragma once

#include "members/precast/dv-fassa/desk.h"

namespace dravok::fassa {

// Asks for one position into desk.LastTyped. False if a value was refused or a correction is wanted.
bool AskPosition(Console& console, Desk& desk);

}  // namespace dravok::fassa
