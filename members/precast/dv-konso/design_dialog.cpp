/*
 * Leads from the geometry to a design with chosen loops, and starts over with new geometry as long
 * as a stage fails. Each round fills a fresh CorbelDesign step by step: truss, bending if the
 * corbel condition is not met, shear, then loops. The position with its materials is kept through
 * all rounds.
 */
#include "members/precast/dv-konso/design_dialog.h"

#include "members/precast/dv-konso/corbel_report.h"
#include "members/precast/dv-konso/loop_dialog.h"
#include "members/precast/dv-konso/module_reports.h"
#include "members/precast/dv-konso/position_dialog.h"
#include "rcdesign/strut_and_tie_report.h"
#include "toolbox/prompts.h"

namespace dravok::konso {
namespace {

void ShowTruss(Console& console, const StrutAndTie& truss) {
  WriteTrussBlock(console, truss);
  // The error prompt leaves an empty row itself; one more would put the steel under the message row.
  if (truss.StrutHolds()) {
    console.Line();
  } else {
    ShowInputError(console);
  }
  WriteTieSteel(console, truss, "cm2");
  console.Line();
  console.Rule("=", 37, 3);
  WaitForKey(console);
}

void OldBendingEntry(Console& console, CorbelDesign& design) {
  design.Bending = Biegebemessung(design.Geometry, design.Position.Materials, AskHalfColumnWidth(console));
  ShowOldBendingResult(console, *design.Bending);
  WaitForKey(console);
}

void OldShearEntry(Console& console, CorbelDesign& design) {
  design.Shear = Schubbemessung(design.Geometry, design.Position.Materials);
  ShowOldShearResult(console, design.Shear);
  WaitForKey(console);
}

void RunDesigns(Console& console, CorbelDesign& design) {
  console.Clear();
  // Comes first, since the condition block and the choice of method both read it.
  design.Truss = DesignTruss(design.Geometry, design.Position.Materials);
  WriteConditionBlock(console, design.Truss);
  if (design.Truss.IsCorbel()) {
    ShowTruss(console, design.Truss);
  } else {
    // Only this branch fills Bending, and the printout and the loop dialogue go by that.
    OldBendingEntry(console, design);
  }
  OldShearEntry(console, design);
}

}  // namespace

CorbelDesign DesignCorbel(Session& session, const CorbelPosition& position) {
  Console& console = session.Screen;
  while (true) {
    // Built anew each round, so a bending result from refused geometry cannot survive into a
    // corbel that needs none.
    CorbelDesign design{position, AskGeometry(console)};
    // An overflow, as from a load of 1E30, ends the attempt and skips the loops.
    if (session.Attempt([&] { RunDesigns(console, design); }) && ChooseLoops(console, design)) return design;
  }
}

}  // namespace dravok::konso
