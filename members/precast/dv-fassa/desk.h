#pragma once

#include "members/precast/dv-fassa/facade_files.h"
#include "toolbox/session.h"

namespace dravok::fassa {

// What the dialogs work on, from the choice of an order until its positions are saved.
struct Desk {
  OrderFile Orders{std::string(OrderFileName)};
  OrderRecord Order;
  bool OrderIsNew = true;
  bool OrdersAreUnsaved = false;
  PositionFile Positions;

  AnchorType Anchor = AnchorType::DowelOrChannel;
  PositionRecord LastTyped;  // refused values included
  bool Prints = false;
};

// The desk for the next order: only anchor type, static depth and screw distance stay.
Desk Cleared(const Desk& desk);

// These report what fails.

void LoadOrders(Session& session, Desk& desk);
// True if the order has a position file and all of it was read.
bool LoadPositions(Session& session, Desk& desk);
bool SaveOrder(Session& session, Desk& desk);
// Saves the order too if that failed before, for without it the positions are not found again.
bool SavePositions(Session& session, Desk& desk);

}  // namespace dravok::fassa
