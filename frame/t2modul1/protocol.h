// The input protocol. From the second load case on it lists the loads alone.
#pragma once

#include "frame/common/frame_common.h"

namespace dravok::t2modul1 {

void ShowInputProtocol(Console& console, const frame::FrameCommon& common);
// It leaves the next page begun, for the results.
void PrintInputProtocol(frame::FramePaper& paper, const frame::FrameCommon& common);

}  // namespace dravok::t2modul1
