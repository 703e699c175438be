#pragma once

#include <optional>

#include "members/precast/dv-bewst/column_bars.h"
#include "platform/console.h"

namespace dravok::bewst {

// The section and the steel that its faces require; nothing when the user ends the program.
std::optional<ColumnSection> AskSection(Console& console);

}  // namespace dravok::bewst
