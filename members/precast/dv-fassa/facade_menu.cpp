/*
 * Runs the main menu of an order: it asks for a choice and then designs a position, switches the
 * printer or saves and leaves. A design goes from the typed position through anchors and bending
 * to the result pages, and ends up among the desk's positions in memory. The file is written when
 * a choice above 9 is made.
 */
#include "members/precast/dv-fassa/facade_menu.h"

#include "members/precast/dv-fassa/facade_report.h"
#include "members/precast/dv-fassa/position_dialog.h"
#include "toolbox/box.h"
#include "toolbox/prompts.h"

namespace dravok::fassa {
namespace {

constexpr float SwitchPrinter = 9;
constexpr float SaveAndRestart = 10;
constexpr float SaveAndEnd = 11;

// The value passed in choice is offered as the default and replaced by the answer. The printer
// line names what 9 will do, so it reads AUS while printing is on.
void AskChoice(Console& console, bool prints, float& choice) {
  const int column = 18;
  const std::string_view rule = "------------------------------";
  console.Clear();
  console.Lines({"   <Dravok>", "", "                   F A S S A D E N P L A T T E N"});
  DrawBox(console, {.Row = 7, .Column = 16, .Height = 13, .Width = 37});
  console.WriteAt(8, column, "IHRE WAHL :");
  console.WriteAt(9, column, rule);
  console.WriteAt(10, column, "NORMALPLATTE              :  1  ");
  console.WriteAt(11, column, "ATTIKA                    :  2  ");
  console.WriteAt(12, column, "GEBÄUDEECKE               :  3  ");
  console.WriteAt(13, column, "LISENE                    :  4  ");
  console.WriteAt(15, column, "DRUCKER  {}              :  9 ", prints ? "AUS" : "AN ");
  console.WriteAt(16, column, "VORWERTEBESTIMMUNG        : 10  ");
  console.WriteAt(17, column, "ENDE = DATENSICHERUNG     : 11  ");
  console.WriteAt(18, column, rule);
  console.Locate(19, column);
  AskDefault(console, "BITTE WAEHLEN (1,2,11) <{}", choice, "> : ");
}

PanelKind KindOf(float choice) {
  // Compares floats, as the choice is typed as a number. Whatever is not 1, 3 or 4 becomes a
  // parapet: 2, but also 0 or 5.
  if (choice == 1) return PanelKind::Normal;
  if (choice == 3) return PanelKind::Corner;
  return choice == 4 ? PanelKind::Pilaster : PanelKind::Parapet;
}

// Warns without stopping the design: DesignPosition goes on with the highest load step.
void WarnOfOverload(Console& console, const PanelAnchor& anchor) {
  if (!anchor.IsOverloaded()) return;
  console.Clear();
  WriteOverloadMessage(console, anchor);
  ShowInputError(console);
}

void WarnOfCompressionSteel(Console& console, const PanelBending& bending) {
  // Shows one message per marked case, so a panel can bring up several in a row.
  for (const BendingCase& load_case : bending.Cases) {
    if (!load_case.NeedsCompressionSteel) continue;
    console.Line("DRUCKBEWEHRUNG ERF.");
    ShowInputError(console);
    console.Clear();
  }
}

void DesignPosition(Session& session, Desk& desk, PanelKind kind) {
  Console& console = session.Screen;
  // If the input is given up, nothing is calculated or stored.
  if (!AskPosition(console, desk)) return;
  const Panel panel{desk.LastTyped, kind, desk.Anchor};
  const AnchorDesign anchors = FacadeAnchorDesign(panel);
  WarnOfOverload(console, anchors.Anchor);
  // Without fastenings the heights do not fit into the panel. It has to end here, because the
  // result pages dereference Fastenings.
  if (!anchors.Fastenings) return ShowInputError(console);
  const PanelBending bending = FacadePanelBending(panel.Position, anchors.Wind, desk.Order.ConcreteGrade);
  WarnOfCompressionSteel(console, bending);
  FacadeResultPages(session, {desk.Order, panel, anchors, bending}, desk.Prints);
  // Comes last, so a design that breaks off earlier leaves the stored positions as they were.
  StorePosition(desk.Positions, panel.Position);
}

}  // namespace

Next FacadeMenu(Session& session, Desk& desk) {
  // Lives outside the loop, so the menu offers the last choice again.
  float choice = 1;
  while (true) {
    AskChoice(session.Screen, desk.Prints, choice);
    // Saving has to come before both exits below. If it fails, the menu returns and the positions
    // stay in memory.
    if (choice > SwitchPrinter && !SavePositions(session, desk)) continue;
    if (choice == SaveAndRestart) return Next::Restart;
    if (choice == SaveAndEnd) return Next::End;
    if (choice == SwitchPrinter) {
      desk.Prints = !desk.Prints;
    } else if (choice >= 0 && choice < SaveAndEnd) {
      session.Attempt([&] { DesignPosition(session, desk, KindOf(choice)); });
    }
  }
}

}  // namespace dravok::fassa
