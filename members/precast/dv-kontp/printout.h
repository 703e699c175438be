#pragma once

#include <string_view>

#include "members/precast/dv-kontp/connection_design.h"
#include "toolbox/paper.h"

namespace dravok::kontp {

// Two sheets. The second stays in the printer below the sketch's heading, for the screen's hardcopy.
void PrintConnection(Paper& paper, const ConnectionDesign& design);

// Ends the second sheet.
void PrintPieceCount(Paper& paper, std::string_view piece_count);

}  // namespace dravok::kontp
