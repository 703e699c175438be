#pragma once

#include "members/ground/dv-trepp/stair_design.h"
#include "platform/console.h"
#include "toolbox/paper.h"

namespace dravok::trepp {

// 15 lines that name the dimensions.
void WriteSketch(TextOut& out);

// The pages for bending and for shear; each waits for a key.
void ShowSlabDesign(Console& console, const StairDesign& design);
void ShowCorbelCheck(Console& console, const StrutAndTie& check);

// The first sheet and the slab's part of the second.
void PrintStair(Paper& paper, const StairDesign& design);
// The rest of the second sheet, which it ends.
void PrintCorbelCheck(Paper& paper, const StrutAndTie& check);

}  // namespace dravok::trepp
