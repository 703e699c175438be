/*
 * Lets the user pick the top and then the bottom loops from numbered proposals and stores them in
 * the design. Both choices run through the same routine and differ in proposals, heading and
 * target. If the design has no requirements or a layer has no proposals, the advice to enlarge the
 * corbel is shown and false goes back to the caller, which asks for new geometry.
 */
#include "members/precast/dv-konso/loop_dialog.h"

#include <functional>

#include "members/precast/dv-konso/corbel_report.h"
#include "platform/number_form.h"
#include "rcdesign/strut_and_tie_report.h"
#include "toolbox/prompts.h"

namespace dravok::konso {
namespace {

bool RefuseCorbel(Console& console) {
  console.Line(EnlargeCorbelText);
  return Refuse(console);
}

void WriteProposals(TextOut& out, const std::vector<Loops>& proposals) {
  int number = 0;
  // Numbers start at 1; Choose takes the 1 off again to find the entry.
  for (const Loops& loops : proposals) {
    out.Line("Vorschlag Nr.### : {} Schlaufe(n) φ###, n=2, =####.## cm2", ++number, loops.Count,
             loops.Diameter, loops.Area());
  }
  out.Line();
}

// Returns false only for an empty list; a wrong number is asked for again. The heading comes as a
// callback because the page is cleared and rewritten on every round.
bool Choose(Console& console, const std::vector<Loops>& proposals, const std::function<void()>& write_heading,
            Loops& chosen) {
  const auto start_page = [&] {
    console.Clear();
    console.Line();
    write_heading();
    console.Line();
  };
  if (proposals.empty()) {
    start_page();
    return RefuseCorbel(console);
  }
  RepeatUntilConfirmed(console, [&] {
    start_page();
    WriteProposals(console, proposals);
    const float number = console.AskNumber("Bitte Vorschlag wählen !   Eingabe Nr. = ");
    // The range is checked before the conversion to an index, so 0, which an empty answer gives,
    // cannot wrap around. Numbers such as 1.5 are refused rather than cut to 1.
    if (number < 1 || number > static_cast<float>(proposals.size()) || !IsWhole(number))
      return Refuse(console);
    // Written before the confirmation; declining it lets the next choice overwrite this one.
    chosen = proposals[static_cast<size_t>(number) - 1];
    return true;
  });
  return true;
}

void WriteTopHeading(TextOut& out, const CorbelDesign& design) {
  WriteLoopHeading(out);
  out.Line("                          Erf. Bewehrung oben =####.## cm2", design.TopRequirement());
  out.Line("                                         ----");
}

void WriteBottomHeading(TextOut& out, const CorbelDesign& design) {
  out.Line("Schlaufen, oben wurden gewählt zu {}", LoopText(design.TopLoops));
  out.Line();
  WriteLoopHeading(out);
  out.Line("                 konst.  Erf. Bewehrung unten =####.## cm2", design.BottomRequirement());
  out.Line("                                        -----");
}

}  // namespace

bool ChooseLoops(Console& console, CorbelDesign& design) {
  // Must precede the calls of TopRequirement and BottomRequirement below.
  if (!design.HasRequirements()) {
    console.Clear();
    console.Line();
    return RefuseCorbel(console);
  }
  const auto top_heading = [&] { WriteTopHeading(console, design); };
  const auto bottom_heading = [&] { WriteBottomHeading(console, design); };
  // The top comes first because the bottom heading quotes the chosen top loops. If the bottom then
  // fails, the top loops stay set, but the caller drops that design.
  return Choose(console, TopLoopProposals(design.TopRequirement()), top_heading, design.TopLoops) &&
         Choose(console, BottomLoopProposals(design.BottomRequirement()), bottom_heading, design.BottomLoops);
}

}  // namespace dravok::konso
