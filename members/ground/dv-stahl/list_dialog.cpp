/*
 * Runs the question sequences that make a bar list, change it and rework it after loading. Typing
 * is left to EnterPositions and CorrectPosition, which change the caller's list directly, so there
 * is no way back to the old values. Both can leave the positions out of order, so the sequences
 * here sort again before they show the list or return.
 */
#include "members/ground/dv-stahl/list_dialog.h"

#include <algorithm>

#include "members/ground/dv-stahl/bar_list_file.h"
#include "members/ground/dv-stahl/bar_list_report.h"
#include "members/ground/dv-stahl/position_dialog.h"
#include "platform/record.h"
#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::stahl {
namespace {

// An empty answer keeps the text.
void AskHeaderText(Console& console, std::string_view prompt, std::string& text) {
  console.Line();
  std::string answer = console.AskText(prompt);
  while (!CanBeQuoted(answer)) {
    ShowInputError(console);
    answer = console.AskText(prompt);
  }
  text = Fit(answer.empty() ? text : answer, HeaderTextWidth);
}

bool Offer(Console& console, std::string_view question) {
  console.Line();
  // Whatever is not exactly "1" counts as no, "ja" included.
  return console.AskText(question) == "1";
}

bool WantsCorrections(Console& console) {
  return Offer(console, "Korrekturen erf. ?           (Ja=1, Nein=RET)  = ");
}

void OfferCorrections(Session& session, BarList& list) {
  while (WantsCorrections(session.Screen)) CorrectPositions(session, list);
}

void OfferNewPositions(Console& console, BarList& list) {
  if (Offer(console, "Noch neue Stahlpositionen ?  (Ja=1, Nein=RET)  = ")) EnterPositions(console, list);
  // Sorts even when nothing was added, since a corrected number may have moved a position out of
  // its place.
  SortPositions(list);
}

// False if it ended at a number that no position has.
bool CorrectNamedPositions(Console& console, BarList& list) {
  while (true) {
    console.Clear();
    const std::string number = console.AskText("Welche Position korrigieren ?   (Ende=RET)  = ");
    if (number.empty()) return true;
    // Numbers are compared as text, so 04 does not find 4, and of two positions with the same
    // number the first is the one corrected.
    const auto position = std::ranges::find(list.Positions, number, &BarPosition::Number);
    if (position == list.Positions.end()) {
      console.Lines({"", "Die Position gibt es nicht !", ""});
      return Refuse(console);
    }
    CorrectPosition(console, *position);
  }
}

}  // namespace

void NewBarList(Session& session, BarList& list) {
  Console& console = session.Screen;
  list = {.SteelGrade = "BSt IV "};
  console.Clear();
  AskHeaderText(console, "Auftragsnummer         = ", list.JobNumber);
  AskHeaderText(console, "Bauvorhaben            = ", list.BuildingProject);
  AskHeaderText(console, "Bauherr                = ", list.Client);
  AskHeaderText(console, "Zu Plan Nr.            = ", list.PlanNumber);
  EnterPositions(console, list);
  OfferCorrections(session, list);
  // Needed when corrections are declined at once: the positions are then still in the order of
  // entry.
  SortPositions(list);
}

void CorrectPositions(Session& session, BarList& list) {
  // An unknown number ends the round early, without new positions or the table, but earlier
  // corrections in it still call for the sort.
  if (!CorrectNamedPositions(session.Screen, list)) return SortPositions(list);
  OfferNewPositions(session.Screen, list);
  ShowBarList(session, list);
}

void ReviewBarList(Session& session, BarList& list) {
  Console& console = session.Screen;
  console.Clear();
  console.Line();
  console.Line("Alte Plan Nr. :   {}", list.PlanNumber);
  AskHeaderText(console, "Neue Plan Nr. :   ", list.PlanNumber);
  SortPositions(list);
  ShowBarList(session, list);
  OfferCorrections(session, list);
  OfferNewPositions(console, list);
}

void ExtendBarList(Session& session, BarList& list) {
  ReviewBarList(session, list);
  // Positions added at the end of ReviewBarList come after its own offer to correct, so this one
  // reaches them.
  if (WantsCorrections(session.Screen)) CorrectPositions(session, list);
}

}  // namespace dravok::stahl
