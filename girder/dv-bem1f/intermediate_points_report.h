#pragma once

#include <vector>

#include "girder/dv-bem1f/intermediate_points.h"
#include "platform/console.h"
#include "toolbox/paper.h"

namespace dravok::girder::bem1f {

void ShowDesigningPoints(Console& console);

// With pauses, a key is awaited after every ten rows and at the end.
void ShowPointTable(Console& console, const GirderJob& job, const std::vector<PointDesign>& points,
                    bool with_pauses);

// Begins a page and leaves it open, with the narrow margin that the table needs.
void PrintPointTable(Paper& paper, const GirderJob& job, const std::vector<PointDesign>& points);

}  // namespace dravok::girder::bem1f
