#pragma once

#include "members/ground/dv-wink/wall_statics.h"
#include "platform/console.h"

namespace dravok::wink {

// Four screens: sliding, twice two load cases, and the sections.
void ShowWallResult(Console& console, const WallResult& result);

}  // namespace dravok::wink
