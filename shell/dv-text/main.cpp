// DV-TEXT: the guides, and the set-up of screen and printer.
#include <array>

#include "platform/number_form.h"
#include "shell/dv-text/doc_list.h"
#include "shell/dv-text/doc_screens.h"
#include "shell/dv-text/setup_dialog.h"
#include "shell/dv-text/text_viewer.h"

namespace dravok::text {
namespace {

// The order is that of ItemRows, because AskItem turns the typed row number straight into an Item.
// A new entry needs its place in both, at the same index.
enum class Item { MainMenu, Guides, GeneralNotes, ScreenMode, Hardcopy, Keypad, Mouse, PrinterType };

constexpr int AnswerColumn = 67;
constexpr auto ItemRows = std::to_array<std::string_view>({
    "     <Dravok> Menü - Statik aufrufen                              0",
    "     Dokumentationen und Beschreibungen zur Statik-Software       1",
    "     Allgemeine Vorbemerkungen und Hinweise                       2",
    "     Grafik-System Bildschirm und Karte anpassen (wichtig)        3",
    "     Hardcopy für EGA-Grafik installieren (optional)              4",
    "     Tastatur für numerische Aufgaben installieren (optional)     5",
    "     Maustreiber für Statik-Software installieren (optional)      6",
    "     Drucker Treiber anpassen (optional)                          7",
});

void ShowStartScreen(Console& console) {
  ShowDocFooter(console);
  console.SetColour(HeaderColour);
  console.Locate(6);
  console.Lines({"                          Num - Block einschalten !",
                 "                          -------------------------", ""});
  console.SetColour(KeyRequestColour);
  console.Lines({"                           Durch Return bestätigen", ""});
  console.ReadKey();
}

Item AskItem(Console& console) {
  while (true) {
    const float choice = AskFromList(console, ItemRows, AnswerColumn);
    // The range test comes before the conversion, since 1E30 would not fit an int. The test for a
    // whole number keeps .4 from being cut to 0, which would leave the menu, and 2.5 from opening
    // row 2.
    if (choice >= 0 && choice < static_cast<float>(ItemRows.size()) && IsWhole(choice)) {
      return static_cast<Item>(TruncateToInt(choice));
    }
  }
}

void RunItem(Session& session, Item item) {
  try {
    switch (item) {
      // The loop in DocSetupMenu ends on this item before it gets here; the case keeps the switch
      // complete.
      case Item::MainMenu: break;
      case Item::Guides: DocList(session); break;
      case Item::GeneralNotes: TextViewer(session, {"Allgemeines", "text-a.doc"}); break;
      case Item::ScreenMode: SetUpScreenMode(session.Pc); break;
      case Item::Hardcopy: OfferHardcopyUtility(session.Pc); break;
      case Item::Keypad: RunCommand(session.Pc, "tastatur"); break;
      case Item::Mouse: OfferMouseDriver(session.Pc); break;
      case Item::PrinterType: SetUpPrinterType(session.Screen); break;
    }
  } catch (const RuntimeError& error) {
    FatalFileError(session.Screen, error);
    // When the new screen mode cannot be written, the user lands in the list of guides instead of
    // the menu. The call stands outside the try block, so an error that leaves DocList is not
    // caught here.
    if (item == Item::ScreenMode) DocList(session);
  }
}

void DocSetupMenu(Machine& machine) {
  Session session(machine);
  // Both settings are read before the start screen, so the reports about a missing file take their
  // keys ahead of the one that ShowStartScreen waits for.
  session.SetupPrinterCodes();
  session.ReadScreenMode();
  ShowStartScreen(session.Screen);
  for (Item item = AskItem(session.Screen); item != Item::MainMenu; item = AskItem(session.Screen)) {
    RunItem(session, item);
  }
  // Reached with answer 0 alone; the other rows come back to AskItem, after an error too.
  TransferToProgram(machine, "dv-menu");
}

}  // namespace
}  // namespace dravok::text

int main() {
  return dravok::RunProgram("dv-text", dravok::text::DocSetupMenu);
}
