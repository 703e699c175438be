#pragma once

#include "girder/bar_choice.h"
#include "girder/dv-bem1f/governing_design.h"
#include "toolbox/paper.h"

namespace dravok::girder::bem1f {

// The two halves of the first page.
void PrintFieldDesign(Paper& paper, const GirderJob& job, const GoverningDesign& design,
                      const ChosenBars& bars);
void PrintSupportDesign(Paper& paper, const GoverningDesign& design);

}  // namespace dravok::girder::bem1f
