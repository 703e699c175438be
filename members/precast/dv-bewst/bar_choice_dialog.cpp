/*
 * Lets the user pick the bars of the upper face and then of the lower one, beside proposals that
 * stay on the screen. For a face, a first group is typed and confirmed, a second group completes
 * it to the required area, and the weight follows. The fixed rows tie the prompts to the layout
 * that WriteProposals prints on a cleared screen, so the two must change together.
 */
#include "members/precast/dv-bewst/bar_choice_dialog.h"

#include "members/precast/dv-bewst/column_report.h"
#include "toolbox/prompts.h"

namespace dravok::bewst {
namespace {

// A face has six rows: count and diameter of either group, the area and the weight.
constexpr int TopFaceRow = 4;
// Matches the first table row of the lower proposals: ten rows for the upper face, an empty one
// and three heading rows come before it.
constexpr int BottomFaceRow = 15;
constexpr int WeightOffset = 5;
constexpr int ConfirmationRow = 21;

void StartRow(Console& console, int row) {
  BlankAt(console, row, 1, 21);
}

BarGroup AskGroup(Console& console, int row) {
  BarGroup group;
  StartRow(console, row);
  group.Count = console.AskNumber("gew. Stück : ");
  StartRow(console, row + 1);
  group.Diameter = console.AskNumber("gew. Durch.: ");
  return group;
}

void ShowArea(Console& console, int row, float area) {
  StartRow(console, row);
  console.Line(" AS  =######.## cm2", area);
}

BarGroup ChooseFirstGroup(Console& console, int row) {
  BarGroup group;
  RepeatUntilConfirmed(console, RepeatOn::OneOrMore, [&] {
    group = AskGroup(console, row);
    if (!IsValidFirstGroup(group)) return false;
    ShowArea(console, row + 2, group.Area());
    return true;
  });
  return group;
}

FaceBars AddSecondGroup(Console& console, int row, BarGroup first, float requirement) {
  FaceBars bars{first};
  RepeatUntilConfirmed(console, RepeatOn::OneOrMore, [&] {
    const std::optional<BarGroup> second = CompleteSecondGroup(AskGroup(console, row), first, requirement);
    if (!second) return false;
    bars.Second = *second;
    // CompleteSecondGroup may have replaced the typed diameter or worked out the count, so both
    // rows are rewritten with the accepted values.
    StartRow(console, row);
    console.Line("gew. Stück :{}", second->Count);
    StartRow(console, row + 1);
    console.Line("gew. Durch.:{}", second->Diameter);
    ShowArea(console, row + 2, bars.ChosenArea());
    return true;
  });
  return bars;
}

FaceBars ChooseFace(Console& console, int row, float requirement) {
  while (true) {
    // The second group starts on the row of the first group's area and overwrites it. With row 4,
    // the prompts take rows 4 to 7, the total area row 8 and the weight row 9.
    const FaceBars bars = AddSecondGroup(console, row + 2, ChooseFirstGroup(console, row), requirement);
    StartRow(console, row + WeightOffset);
    console.Line(" Eg  =######.## kg/m", bars.ChosenWeight());
    if (!WantsCorrection(console, RepeatOn::OneOrMore)) return bars;
    for (int offset = 0; offset <= WeightOffset; ++offset) StartRow(console, row + offset);
  }
}

}  // namespace

ColumnDesign ChooseBars(Console& console, const ColumnSection& section) {
  console.Clear();
  WriteProposals(console, section);
  while (true) {
    // Braced initializers are evaluated from left to right, so the upper face is asked before the
    // lower.
    const ColumnDesign design{section, ChooseFace(console, TopFaceRow, section.RequiredTop),
                              ChooseFace(console, BottomFaceRow, section.RequiredBottom)};
    StartRow(console, ConfirmationRow);
    console.Line("Alles korrekt ?");
    if (!WantsCorrection(console, RepeatOn::OneOrMore)) return design;
    // Clearing these rows is enough, since the others are blanked when they are written again.
    for (const int row : {TopFaceRow + WeightOffset, BottomFaceRow + WeightOffset, ConfirmationRow})
      StartRow(console, row);
  }
}

}  // namespace dravok::bewst
