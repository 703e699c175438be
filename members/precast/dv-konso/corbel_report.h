#pragma once

#include <string>

#include "members/precast/dv-konso/corbel_design.h"
#include "toolbox/paper.h"

namespace dravok::konso {

// The blocks that screen and paper share.
void WriteCorbelTitle(TextOut& out);
void WriteConditionBlock(TextOut& out, const StrutAndTie& truss);
void WriteTrussBlock(TextOut& out, const StrutAndTie& truss);
void WriteLoopHeading(TextOut& out);

// " 2 Schlaufe(n) φ 14, n=2, = 6.15 cm2": the area is cut, not rounded.
std::string LoopText(Loops loops);

// Two pages: system and main steel, then stirrups and loops.
void PrintCorbel(Paper& paper, const CorbelDesign& design);

}  // namespace dravok::konso
