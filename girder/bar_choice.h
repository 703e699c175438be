#pragma once

#include <optional>

#include "platform/console.h"
#include "rcdesign/bar_proposals.h"

namespace dravok::girder {

// Nothing where no bars could be offered.
struct ChosenBars {
  std::optional<BarArrangement> Top;
  std::optional<BarArrangement> Bottom;
};

// Shows the bending result and, if a design exists, the proposals for both zones. The area is in m².
ChosenBars ShowBendingAndChooseBars(Console& console, const BendingResult& bending, float section_area);

}  // namespace dravok::girder
