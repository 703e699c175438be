#pragma once

#include "frame/common/frame_common.h"
#include "frame/statics/analysis.h"

namespace dravok::t2modul2 {

// Two pictures: the system, then the system with its deflected shape. The answer 1 shows them again.
void DrawSystem(Console& console, const frame::FrameCommon& common, const frame::FrameResults& results);

}  // namespace dravok::t2modul2
