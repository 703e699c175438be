/*
 * Shows the small menus of the programs and turns the typed number into a choice. The two medium
 * menus differ only in their texts and run through AskMedium, which draws the menu anew until the
 * answer is in range. The other menus take a single answer, except AskGroupNumbers, which collects
 * numbers until the user ends the list.
 */
#include "frame/common/menus.h"

#include <array>

#include "frame/common/prompts.h"
#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::frame {
namespace {

constexpr int LastGroup = 10;

struct MediumMenu {
  std::string_view Title;
  int RuleLength;
  // In the order of OutputMedium, because the number typed is cast to it.
  std::array<std::string_view, 3> Entries;
  std::string_view Prompt;
};

constexpr MediumMenu ProtocolMenu{
    "Eingabeprotokoll erwünscht       ? ",
    35,
    {"nein                    = 0", "auf Drucker             = 1", "auf DSG                 = 2"},
    "Ihre Wahl (0/1/2)             =  "};

constexpr MediumMenu ResultsMediumMenu{
    "Ausgabemedium                 ?",
    32,
    {"keine             = 0", "auf Drucker       = 1", "auf DSG           = 2"},
    "Ihre Wahl (0/1/2)          =  "};

std::string Indented(std::string_view text, int indent) {
  return Blanks(indent).append(text);
}

OutputMedium AskMedium(Console& console, const MediumMenu& menu, MenuPlace place) {
  while (true) {
    console.Clear();
    console.LineAt(place.Row, 1, Indented(menu.Title, place.Indent));
    console.Rule("-", menu.RuleLength, place.Indent);
    for (const std::string_view entry : menu.Entries) console.Line(Indented(entry, place.Indent));
    console.Rule("-", menu.RuleLength, place.Indent);
    const double answer = AskValue(console, Indented(menu.Prompt, place.Indent));
    // The range is tested before rounding: 1.6 gives 2, the screen, while 2.4 shows the menu
    // again.
    if (answer >= 0 && answer <= 2) return static_cast<OutputMedium>(NearestWhole(answer));
  }
}

}  // namespace

OutputMedium AskProtocolChoice(Console& console, MenuPlace place) {
  return AskMedium(console, ProtocolMenu, place);
}

bool AskInputCorrection(Console& console, MenuPlace place) {
  // Goes on from the cursor's row, so only the indent of the place is used.
  console.Line();
  return AskOffer(console, Indented("Korrektur der Eingaben ?     (1/RET)       = ", place.Indent));
}

OutputMedium AskOutputMedium(Console& console, MenuPlace place) {
  return AskMedium(console, ResultsMediumMenu, place);
}

std::set<int> AskGroupNumbers(Console& console, std::string_view prompt) {
  std::set<int> groups;
  while (true) {
    double answer = 0;
    AskUntilValid(console, [&] {
      answer = AskValue(console, prompt);
      // Tests the rounded number: 10.4 counts as 10 and passes, 11 is asked again.
      return NearestWhole(answer) <= LastGroup;
    });
    // Zero or a negative number ends the list; a group named twice is kept once.
    if (answer <= 0) return groups;
    groups.insert(NearestWhole(answer));
  }
}

EndChoice AskEndMenu(Console& console, std::string_view new_project_entry) {
  console.Clear();
  console.Locate(5);
  console.Rule("-", 37);
  // The caller's entry is printed as it is, so it must itself name 2 as its number.
  console.Lines({"Ende der Arbeiten ?              =  0 ", "Korrektur des Projektes          =  1 ",
                 new_project_entry});
  console.Rule("-", 37);
  const double answer = AskValue(console, "Ihre Wahl  (0/1/2)               =  ");
  // Only an exact 1 or 2 goes on working; another number, such as 3 or 1.5, ends.
  if (answer == 1) return EndChoice::Correction;
  return answer == 2 ? EndChoice::NewProject : EndChoice::End;
}

bool ConfirmSetup(Console& console, const SetupChoice& choice, int rule_length, int indent) {
  console.Line(Indented("Ihre Wahl :", indent));
  console.Rule("-", rule_length, indent);
  console.Line(Indented("Monitor     :  " + choice.Monitor, indent));
  console.Line(Indented("Drucker     :  " + choice.Printer, indent));
  console.Line(Indented("Laufwerk    :  " + choice.WorkPath, indent));
  console.Rule("-", rule_length, indent);
  console.Locate(MessageRow);
  // A positive number asks for correction; 0 or a negative one confirms the choice.
  return AskValue(console, Indented("Korrektur erforderlich ?  (Ja=1, Nein=RETURN)  = ", indent)) <= 0;
}

}  // namespace dravok::frame
