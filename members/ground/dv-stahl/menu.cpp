/*
 * Draws the main menu and reads the number of an item, redrawing the whole screen until the number
 * is one from 1 to 9.
 */
#include "members/ground/dv-stahl/menu.h"

#include "platform/number_form.h"
#include "toolbox/box.h"

namespace dravok::stahl {
namespace {

void ShowMenu(Console& console) {
  console.Clear();
  console.Lines({
      "<Dravok>",
      "",
      "                 R U N D S T A H L L I S T E",
      "",
      "",
      "             Auswahl - Menue :",
      "             ------------------------------------",
      "             Auf Diskette speichern           = 1",
      "             Korrigieren oder ergänzen        = 2",
      "             Ausdrucken auf DSG               = 3",
      "             Ausdrucken auf Drucker           = 4",
      "             Ausdrucken auf Zeichnung         = 5",
      "             Neue Stahlliste                  = 6",
      "             Alte Stahlliste laden            = 7",
      "             Alte Stahlliste ergänzen         = 8",
      "             Ende                             = 9",
      "             ------------------------------------",
      "             Ihre Wahl    [ 1/2/...9 ]        = ",
  });
  DrawBox(console, {.Row = 5, .Column = 9, .Height = 14, .Width = 44});
}

}  // namespace

MenuItem AskMenuItem(Console& console) {
  while (true) {
    ShowMenu(console);
    // Row 18 holds the line with "Ihre Wahl", the eighteenth printed, so a line added to the menu
    // shifts this position and the box as well.
    console.Locate(18, 48);
    // The conversion can come before the range check because a scoped enum is an int underneath
    // and may hold a number that has no item. An answer of 2.6 is rounded and picks item 3.
    const auto item = static_cast<MenuItem>(RoundToInt(console.AskNumber("")));
    if (item >= MenuItem::Save && item <= MenuItem::End) return item;
  }
}

}  // namespace dravok::stahl
