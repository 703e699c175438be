// The double-line frames of the two menus.
#pragma once

#include "toolbox/box.h"

namespace dravok::shell {

inline constexpr int NormalColour = 2;

// Leaves NormalColour in force.
void DrawFrame(Console& console, Box frame);
void EraseFrame(Console& console, Box frame);
void MoveCursorFrame(Console& console, Box& frame, int row, int column);

}  // namespace dravok::shell
