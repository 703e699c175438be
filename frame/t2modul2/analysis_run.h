// The passes of an analysis, with their progress on the screen.
#pragma once

#include <optional>

#include "frame/common/frame_common.h"
#include "frame/statics/analysis.h"

namespace dravok::t2modul2 {

// Both give nothing after they have told the user why the frame cannot be solved.
std::optional<frame::FrameResults> AnalyseToFirstOrder(Console& console, const frame::FrameCommon& common);
std::optional<frame::FrameResults> AnalyseToSecondOrder(Console& console, const frame::FrameCommon& common,
                                                        const frame::FrameResults& first_order);

}  // namespace dravok::t2modul2
