// The displacements and the forces at the ends of every member.
#pragma once

#include "frame/common/frame_paper.h"
#include "frame/statics/analysis.h"

namespace dravok::t2modul2 {

enum class Theory { FirstOrder, SecondOrder };

void ShowResults(Console& console, const frame::FrameResults& results, Theory theory);
// The page stays open for further results.
void PrintResults(frame::FramePaper& paper, const frame::FrameResults& results, Theory theory);

}  // namespace dravok::t2modul2
