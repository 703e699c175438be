#pragma once

#include "members/precast/dv-fassa/desk.h"

namespace dravok::fassa {

void ListOrders(Console& console, const OrderFile& orders);
// On paper if the desk prints, otherwise on the screen.
void ListPositions(Session& session, const Desk& desk);

}  // namespace dravok::fassa
