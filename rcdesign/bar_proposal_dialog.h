#pragma once

#include <optional>

#include "platform/console.h"
#include "rcdesign/bar_proposals.h"

namespace dravok {

// Each lists its proposals and returns the one picked. If no arrangement covers the requirement (cm²),
// it shows the input error and returns nothing.
std::optional<BarArrangement> ProposeTensionBars(Console& console, float requirement);
std::optional<BarArrangement> ProposeCompressionBars(Console& console, float requirement);

}  // namespace dravok
