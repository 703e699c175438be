#pragma once

#include "members/precast/dv-bewst/column_bars.h"
#include "platform/console.h"

namespace dravok::bewst {

// Shows the proposals for both faces and takes the user's bars in the free columns beside them.
ColumnDesign ChooseBars(Console& console, const ColumnSection& section);

}  // namespace dravok::bewst
