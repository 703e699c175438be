/*
 * Loads, saves and resets the data that the dialogs share. Failures are reported through
 * Session::Attempt and come back as results, and OrdersAreUnsaved carries a failed order save over
 * to the next save of positions.
 */
#include "members/precast/dv-fassa/desk.h"

namespace dravok::fassa {

Desk Cleared(const Desk& desk) {
  // Members not named here return to their defaults, so a new member of Desk is forgotten between
  // orders unless it is added.
  return {
      .Anchor = desk.Anchor,
      .LastTyped = {.ScrewDistance = desk.LastTyped.ScrewDistance, .StaticDepth = desk.LastTyped.StaticDepth},
  };
}

void LoadOrders(Session& session, Desk& desk) {
  session.Attempt([&] { ReadOrderFile(desk.Orders); });
}

bool LoadPositions(Session& session, Desk& desk) {
  desk.Positions = {PositionFileName(desk.Order.OrderNumber)};
  if (!desk.OrderIsNew) session.Attempt([&] { ReadPositionFile(desk.Positions); });
  return !desk.Positions.MayHoldMore;
}

bool SaveOrder(Session& session, Desk& desk) {
  // The order enters the list in memory first, so it is kept there for another try if the file
  // cannot be written.
  StoreOrder(desk.Orders, desk.Order);
  desk.OrdersAreUnsaved = !session.Attempt([&] { WriteOrderFile(desk.Orders); });
  return !desk.OrdersAreUnsaved;
}

bool SavePositions(Session& session, Desk& desk) {
  // Positions are written first; if that fails, a pending order stays pending.
  if (!session.Attempt([&] { WritePositionFile(desk.Positions); })) return false;
  return !desk.OrdersAreUnsaved || SaveOrder(session, desk);
}

}  // namespace dravok::fassa
