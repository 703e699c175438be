#pragma once

#include "members/ground/dv-wink/wall_statics.h"
#include "platform/console.h"

namespace dravok::wink {

// The system with the names of its dimensions, loads and sections. Only the screen's has a title.
void ShowSystemSketch(Console& console);
void PrintSystemSketch(TextOut& out);

void WriteReinforcementSketch(TextOut& out, const WallResult& result);

}  // namespace dravok::wink
