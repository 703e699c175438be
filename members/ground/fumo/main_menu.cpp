/*
 * Shows the main menu under the record's header and asks until a usable number is given, which it
 * returns as a MenuItem. The figures printed in the list must match the values of that enum,
 * because the answer is cast to it.
 */
#include "members/ground/fumo/main_menu.h"

#include "members/ground/fumo/page_parts.h"
#include "platform/number_form.h"
#include "toolbox/box.h"

namespace dravok::fumo {

MenuItem FumoMainMenu(Console& console, const FootingRecord& record) {
  const std::string_view rule = "             ----------------------------------";
  while (true) {
    ScreenHeader(console, record);
    console.Lines({
        "             Auswahl - Menue",
        rule,
        "             Programm beenden (Return)     :  0",
        rule,
        "             Gurtstreifenbewehrung ändern  :  1",
        "             Neue Matrialwerte eingeben    :  2",
        "             Fundamentabmessungen ändern   :  3",
        rule,
        "             Ausgabe über Drucker (Platte) :  4",
        "             Neue Belastungsdaten (   '' ) :  5",
        rule,
        "             Neue Position (Korrektur, '') :  6",
        "             Köcher - Bemessung (Menue)    :  7",
        rule,
        "             Vorhandene Position laden     :  8",
        "             Neue Position sichern         :  9",
        rule,
        "             Kennziffer eingeben           =  ",
    });
    DrawBox(console, {.Row = 4, .Column = 9, .Height = 19, .Width = 45});
    console.Locate(22, 47);
    const float answer = console.AskNumber("");
    // The range is checked before rounding, so −0.4 and 9.4 are refused although they would round
    // to 0 and 9, while 2.6 is taken as 3. A refused answer draws the whole page again.
    if (answer >= 0 && answer <= 9) return static_cast<MenuItem>(RoundToInt(answer));
  }
}

}  // namespace dravok::fumo
