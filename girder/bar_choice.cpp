/*
 * Shows the bending result, waits for a key, then offers bars for the tension zone and after that
 * for the compression zone.
 */
#include "girder/bar_choice.h"

#include "rcdesign/bar_proposal_dialog.h"
#include "rcdesign/bending_report.h"
#include "toolbox/prompts.h"

namespace dravok::girder {

ChosenBars ShowBendingAndChooseBars(Console& console, const BendingResult& bending, float section_area) {
  ShowBendingResult(console, bending);
  WaitForKey(console);
  // No design exists, so both optionals stay empty and no bars are proposed.
  if (bending.TooThin) return {};
  const BarRequirements required = RequiredBars(bending, section_area);
  ChosenBars bars;
  bars.Bottom = ProposeTensionBars(console, required.BottomRequirement);
  bars.Top = ProposeCompressionBars(console, required.TopRequirement);
  return bars;
}

}  // namespace dravok::girder
