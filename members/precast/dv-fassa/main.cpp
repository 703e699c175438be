// DV-FASSA: anchors and wind reinforcement of suspended precast facade panels.
#include "members/precast/dv-fassa/desk.h"
#include "members/precast/dv-fassa/facade_menu.h"
#include "members/precast/dv-fassa/order_dialog.h"
#include "members/precast/dv-fassa/preset_dialog.h"
#include "members/precast/dv-fassa/service_lists.h"

namespace dravok::fassa {
namespace {

constexpr ProgramTitle Title{"DV-FASSA", "2.00", "5.92", "Aufgehängte Fertigteil Fassadenplatten Berechnung"};

Next WorkOnOrder(Session& session, Desk& desk) {
  Console& console = session.Screen;
  LoadOrders(session, desk);
  ShowIntroduction(console);
  const bool wants_lists = WantsServiceLists(session);
  if (wants_lists) ListOrders(console, desk.Orders);
  AskOrder(console, desk);

  // An order that has nothing to list goes on to the design.
  if (!wants_lists || desk.OrderIsNew) {
    FacadePresetDialog(console, desk.Order, desk.Anchor);
    SaveOrder(session, desk);
  }
  if (LoadPositions(session, desk) && wants_lists) {
    ListPositions(session, desk);
    return Next::Restart;
  }
  return FacadeMenu(session, desk);
}

void FacadeMain(Session& session) {
  session.SetupPrinterCodes();
  Desk desk;
  while (WorkOnOrder(session, desk) == Next::Restart) desk = Cleared(desk);
}

}  // namespace
}  // namespace dravok::fassa

int main() {
  return dravok::RunDesignProgram(dravok::fassa::Title, dravok::fassa::FacadeMain);
}
