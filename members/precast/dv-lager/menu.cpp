/*
 * Draws the program's menu in a box and asks until a number from 0 to 3 is given, which it returns
 * as a MenuChoice.
 */
#include "members/precast/dv-lager/menu.h"

#include "platform/number_form.h"
#include "toolbox/box.h"

namespace dravok::lager {
namespace {

constexpr Box MenuBox{.Row = 10, .Column = 10, .Height = 9, .Width = 41};

float AskMenuNumber(Console& console) {
  console.Clear();
  console.Lines({"<Dravok>", "", "             K R V  -  B A U L A G E R"});
  DrawBox(console, MenuBox);
  // The seven lines take rows 11 to 17, which leaves row at 18 for the question.
  int row = MenuBox.Row + 1;
  for (const std::string_view line : {
           "   Ihre Wahl :",
           "   ----------------------------------",
           "   Programm beenden              :  0",
           "   Neue Systemdaten              :  1",
           "   Korrektur                     :  2",
           "   Ausgabe über Drucker          :  3",
           "   ----------------------------------",
       }) {
    console.LineAt(row++, MenuBox.Column + 1, line);
  }
  console.Locate(row, MenuBox.Column + 1);
  const float number = console.AskNumber("   Kennziffer eingeben           =  ");
  console.Clear();
  return number;
}

}  // namespace

MenuChoice AskMenu(Console& console) {
  while (true) {
    const float number = AskMenuNumber(console);
    // The range is checked before rounding, so 3.2 is asked for again although it lies close to 3.
    // The cast relies on the enum's order, and an empty answer counts as 0 and so ends the
    // program.
    if (number >= 0 && number <= 3) return static_cast<MenuChoice>(RoundToInt(number));
  }
}

}  // namespace dravok::lager
