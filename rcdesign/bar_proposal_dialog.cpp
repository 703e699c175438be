/*
 * Lets the user pick a bar arrangement for the tension or the compression zone. Both entry points
 * run ProposeBars, and a Zone supplies what differs between them: wording and permitted surplus.
 * ProposeBars computes the list once, then shows it and asks for a number until a valid choice is
 * confirmed.
 */
#include "rcdesign/bar_proposal_dialog.h"

#include "platform/number_form.h"
#include "toolbox/prompts.h"

namespace dravok {
namespace {

// RequirementLayout must hold exactly one picture, which takes the required area. SurplusFactor
// limits the proposals to that multiple of the requirement: for 10 cm², 1.4 allows up to 14 cm²
// and 1.8 up to 18 cm².
struct Zone {
  std::string_view Title;
  std::string_view RequirementLayout;
  std::string_view Underline;
  float SurplusFactor;
};

constexpr Zone TensionZone{
    "Bewehrungs - Vorschlag zu Zugzone :",
    "                          Erf. Bewehrung unten =####.## cm2",
    "                                         -----",
    1.4f,
};

constexpr Zone CompressionZone{
    "Bewehrungs - Vorschlag zu  Druckzone :",
    "                 konst.  Erf. Bewehrung oben =####.## cm2",
    "                                        ----",
    1.8f,
};

// Clears the screen first, so each repeated question starts from a fresh list. With no proposals,
// the heading and the requirement still appear.
void ShowProposals(Console& console, const Zone& zone, float requirement,
                   const std::vector<BarArrangement>& proposals) {
  console.Clear();
  console.Use(Role::Title);
  console.Line(zone.Title);
  console.Rule("-", 38);
  console.Line(zone.RequirementLayout, requirement);
  console.Line(zone.Underline);
  console.Use(Role::Normal);
  console.Line();
  int number = 0;
  for (const BarArrangement& bars : proposals) {
    console.Write("Vorschlag Nr.");
    console.Use(Role::Prompt);
    // Numbers start at 1, and ProposeBars subtracts 1 again to find the entry.
    console.Write("###", ++number);
    console.Use(Role::Normal);
    console.Line(" :### Eisen φ### =####.## cm2", bars.Count, bars.Diameter, bars.Area);
  }
}

int AskProposalNumber(Console& console, int count) {
  console.Line();
  console.Use(Role::Prompt);
  console.Write("Bitte Vorschlag wählen !   Eingabe Nr. = ");
  std::string typed = KeyText(console.ReadKey());
  // From ten proposals on, two keys are read whatever the first one was, so a one-digit number
  // needs a second key too. BarProposals stops at twelve, so two digits suffice.
  if (count >= 10) typed += KeyText(console.ReadKey());
  const float choice = LeadingNumber(typed);
  // Shows the number as it was understood, before it is checked.
  console.Line(Plain(choice));
  console.Use(Role::Normal);
  return TruncateToInt(choice);
}

std::optional<BarArrangement> ProposeBars(Console& console, const Zone& zone, float requirement) {
  const std::vector<BarArrangement> proposals = BarProposals(requirement, zone.SurplusFactor);
  if (proposals.empty()) {
    ShowProposals(console, zone, requirement, proposals);
    ShowInputError(console);
    return std::nullopt;
  }
  const int count = static_cast<int>(proposals.size());
  // Lives outside the repeated block so that the last valid choice survives it.
  BarArrangement chosen;
  RepeatUntilConfirmed(console, [&] {
    ShowProposals(console, zone, requirement, proposals);
    const int choice = AskProposalNumber(console, count);
    // The range is checked before the index is formed; an answer of 0 would otherwise index before
    // the first entry.
    if (choice < 1 || choice > count) return Refuse(console);
    chosen = proposals[static_cast<size_t>(choice - 1)];
    console.Line();
    console.Line("gewählt : {}", BarText(chosen));
    return true;
  });
  return chosen;
}

}  // namespace

std::optional<BarArrangement> ProposeTensionBars(Console& console, float requirement) {
  return ProposeBars(console, TensionZone, requirement);
}

std::optional<BarArrangement> ProposeCompressionBars(Console& console, float requirement) {
  return ProposeBars(console, CompressionZone, requirement);
}

}  // namespace dravok
