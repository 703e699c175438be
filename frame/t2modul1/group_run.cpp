/*
 * Holds the dialogues that several input groups share: what happens when a row lies beyond its
 * table, and how a group of members is named. Tables of the system can grow on the spot through
 * AskEnlargement; for others TableTooLarge sends the user to the correction menu.
 */
#include "frame/t2modul1/group_run.h"

#include "frame/common/prompts.h"
#include "platform/number_form.h"

namespace dravok::t2modul1 {

bool AskEnlargement(Console& console) {
  console.Clear();
  console.LineAt(5, 1, "Sie haben die vorhandene Systemgrösse überschritten !");
  // Only 0 refuses; any other value counts as consent.
  if (AskValue(console, "Wollen Sie das System erweitern ?   (1/RET)  = ") == 0) return false;
  console.Clear();
  console.Locate(5);
  console.Rule("-", 23);
  console.Lines({"Bitte Warten !", "Eröffnung der Workfiles"});
  console.Rule("-", 23);
  console.ShowNow();
  return true;
}

Excess TableTooLarge(GroupRun& run) {
  Console& console = run.Screen;
  console.Clear();
  console.Locate(5);
  console.Lines({"Sie haben die vorhandene  Systemgrösse überschritten !",
                 "Nach betätigen der  <RETURN> - Taste,  gelangen Sie in",
                 "den Korrektur Modus.  Von dort aus können Sie das vor-"});
  console.Write("handene System vergrössern !");
  // The reply is ignored; the question only keeps the message on the screen.
  console.AskText(" ");
  run.WantsCorrectionMenu = true;
  return Excess::TableLeft;
}

std::optional<ListFlags> AskMemberGroup(Console& console, int group, int member_count) {
  console.Line();
  console.Line("Stabgruppe {}", group);
  console.Line(ShortRule);
  std::string line;
  std::optional<ListFlags> members;
  AskUntilValid(console, [&] {
    line = console.AskLine("Zugehörige Stabnummern  (Ende=0) : ");
    members = ParseNumberList(line, member_count);
    return members.has_value();
  });
  // A line that begins with 0 ends the groups. A 0 further on is merely taken out of the set, as
  // no member has that number.
  if (LeadingNumber<double>(line) == 0) return std::nullopt;
  members->erase(0);
  return members;
}

}  // namespace dravok::t2modul1
