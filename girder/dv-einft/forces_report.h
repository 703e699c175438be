#pragma once

#include "girder/dv-einft/force_lines.h"
#include "platform/console.h"
#include "toolbox/paper.h"

namespace dravok::girder::einft {

void ShowComputing(Console& console);

// Waits for a key after each screenful, the last one too.
void ShowForces(Console& console, const SectionForces& forces);

// From its first page header to the end of its last page.
void PrintForcesReport(Paper& paper, const LoadedGirder& girder, const SectionForces& forces);

}  // namespace dravok::girder::einft
