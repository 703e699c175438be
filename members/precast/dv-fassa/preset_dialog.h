#pragma once

#include "members/precast/dv-fassa/facade.h"
#include "platform/console.h"

namespace dravok::fassa {

// The page "VORWERTEBESTIMMUNG": what holds for all positions of an order.
void FacadePresetDialog(Console& console, OrderRecord& order, AnchorType& anchor);

}  // namespace dravok::fassa
