// The plate with its bolts on the screen, not to scale.
#pragma once

#include "members/precast/dv-kontp/connection.h"
#include "members/precast/dv-kontp/page.h"

namespace dravok::kontp {

Page SketchPage(Console& console, const Connection& connection);

// Alone on the screen, in proportions that suit a hardcopy; it stays until Return.
void ShowHardcopySketch(Console& console, const Connection& connection);

}  // namespace dravok::kontp
