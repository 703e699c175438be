// DV-1FT-M: the sub-menu of the single-span girder.
#include <array>

#include "girder/dv-1ft-m/menu_screen.h"
#include "toolbox/cad_handover.h"
#include "toolbox/session.h"

namespace dravok::girder::menu {
namespace {

// For the keys 1 to 5.
constexpr std::array Programs{"dv-quer2", "dv-quer1", "dv-einft", "dv-quer2", "dv-bem1f"};

constexpr CadJob Diagrams{
    .Batch = "dc2-sch",
    .Macro = "1ft",
    .Purpose = {"   Mit dem Grafik-Editor DC können die Zustandslinien etc.",
                "                       auf Drucker/Plotter ausgegeben werden."},
    .MacroResult = "   darauf werden die Zustandslinien automatisch erstellt!",
    .Reminder = "Wichtig: auf jeden Fall muß der Menüpunkt 6 aufgerufen werden,",
};

// The screen mode is switched before the end screen is drawn, so that the closing text is written
// in the mode that remains.
void EndWork(Session& session) {
  session.Screen.SwitchMode(ExitScreenMode);
  session.Report.Send(Code::Reset);
  ShowEndScreen(session.Screen);
}

// Each pass clears the screen and draws the menu again, so an ignored key or a refused CAD offer
// simply leads back to it.
void GirderMenu(Machine& machine) {
  Session session(machine);
  session.SetupPrinterCodes();
  session.ReadScreenMode();
  while (true) {
    session.ClearToScreenMode();
    ShowMenu(session.Screen);
    const Key key = session.Screen.ReadKey();
    if (key == U'E' || key == U'e') return EndWork(session);
    // The offer is made only for 6, as && stops at the first false. After a refusal, 6 fails the
    // range test below and the menu returns.
    if (key == U'6' && OfferCad(session.Screen, Diagrams)) return StartCad(session, Diagrams);
    // The range test keeps the index within the five entries: the key 1 gives 0 and 5 gives 4.
    if (key >= U'1' && key <= U'5')
      session.Attempt([&] { TransferToProgram(machine, Programs[key - U'1']); });
  }
}

}  // namespace
}  // namespace dravok::girder::menu

int main() {
  return dravok::RunProgram("dv-1ft-m", dravok::girder::menu::GirderMenu);
}
