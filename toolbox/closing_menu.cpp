/*
 * Draws a boxed menu of four numbered actions and asks for a number until one from 0 to 3 arrives,
 * which then becomes the choice of that value. A refused number clears the screen and draws the
 * menu anew, so the question stands in the same place again.
 */
#include "toolbox/closing_menu.h"

#include "platform/number_form.h"
#include "platform/text.h"
#include "toolbox/box.h"

namespace dravok {
namespace {

constexpr Box MenuBox{.Row = 10, .Column = 10, .Height = 9, .Width = 41};

// Leaves the cursor on the row below the items.
void ShowMenu(Console& console, std::string_view title, std::string_view again_label) {
  console.Clear();
  console.Lines({"<Dravok>", "", Blanks(13).append(title)});
  DrawBox(console, MenuBox);
  // Padding the label to 30 characters puts its colon below those of the fixed items.
  const std::string again = Format("   {}:  2", PadRight(again_label, 30));
  int row = MenuBox.Row + 1;
  for (const std::string_view line : std::initializer_list<std::string_view>{
           "   Ihre Wahl :",
           "   ----------------------------------",
           "   Programm beenden              :  0",
           "   Neue Systemdaten              :  1",
           again,
           "   Ausgabe über Drucker          :  3",
           "   ----------------------------------",
       }) {
    console.WriteAt(row++, MenuBox.Column + 1, line);
  }
  console.Locate(row, MenuBox.Column + 1);
}

}  // namespace

ClosingChoice AskClosingMenu(Console& console, std::string_view title, std::string_view again_label) {
  while (true) {
    ShowMenu(console, title, again_label);
    const float number = console.AskNumber("   Kennziffer eingeben           =  ");
    console.Clear();
    // The range test comes before the rounding: 2.6 becomes 3, while 3.2 brings the menu back.
    if (number >= 0 && number <= 3) return static_cast<ClosingChoice>(RoundToInt(number));
  }
}

}  // namespace dravok
