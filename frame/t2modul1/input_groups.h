// The three ways into the ten input groups.
#pragma once

#include "frame/common/frame_common.h"

namespace dravok::t2modul1 {

// False if the user left it for the correction menu, which has then run.
bool InputSystem(Console& console, frame::FrameCommon& common);
void InputLoadCase(Console& console, frame::FrameCommon& common);
void CorrectionMenu(Console& console, frame::FrameCommon& common);

}  // namespace dravok::t2modul1
