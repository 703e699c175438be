#pragma once

#include "toolbox/screen_mode_file.h"

namespace dravok::girder {

// Width and height to draw in, in pixels; never 0, whatever the screen-mode file held.
Point CanvasSize(const ScreenModeRecord& display);

}  // namespace dravok::girder
