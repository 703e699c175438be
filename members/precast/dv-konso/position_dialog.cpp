/*
 * Asks for what a design needs from the user: position names, materials, geometry and, for
 * bending, the half column width. Each value is checked as it is entered and asked for again after
 * an error message. The position and geometry pages are then confirmed as a whole, and declining
 * starts the page from the top.
 */
#include "members/precast/dv-konso/position_dialog.h"

#include "members/precast/dv-konso/corbel_report.h"
#include "members/precast/dv-konso/corbel_sketch.h"
#include "platform/text.h"
#include "rcdesign/material_dialog.h"
#include "toolbox/prompts.h"

namespace dravok::konso {
namespace {

constexpr int LongestName = 45;
// An empty answer reads as 0, which is not a code of its own and so can stand for these defaults.
constexpr float DefaultConcreteCode = 4;
constexpr float DefaultSteelCode = 5;

Concrete AskConcrete(Console& console) {
  while (true) {
    WriteConcreteCodes(console);
    const float code = console.AskNumber("Betongüte  [ 1 / 2 / 3 / 4 ]     = ");
    if (const auto concrete = ConcreteByCode(code == 0 ? DefaultConcreteCode : code)) return *concrete;
    ShowInputError(console);
  }
}

float AskSteel(Console& console) {
  while (true) {
    console.Line();
    WriteSteelCodes(console, "*");
    const float code = console.AskNumber("Stahlgüte   [ 2 / 4 / 5 ]   = ");
    // Besides the codes a strength is accepted, so 300 gives 300 N/mm² while 3 is refused.
    if (const auto beta_s = SteelByCodeOrStrength(code == 0 ? DefaultSteelCode : code)) return *beta_s;
    ShowInputError(console);
  }
}

// The limit itself is refused: with must_exceed 0, an empty answer is asked for again.
float AskInSketch(Console& console, int row, float must_exceed) {
  const int column = 65;
  while (true) {
    // Wipes the old answer from column 65 through the last column, so a shorter new one leaves no
    // digits behind. The prompt is then written at the start of the wiped field.
    BlankAt(console, row, column, ScreenColumns + 1 - column);
    if (const float value = console.AskNumber(" "); value > must_exceed) return value;
    ShowInputError(console);
  }
}

}  // namespace

void StartPage(Session& session) {
  Console& console = session.Screen;
  const PageHeading& heading = session.Report.Heading;
  console.Clear();
  console.Line("  <Dravok>{}{}", Blanks(56), heading.DateText);
  console.Rule("-", 74, 2);
  console.Lines({Blanks(13) + heading.Letterhead[0], ""});
  WriteCorbelTitle(console);
  console.Line();
}

CorbelPosition AskPosition(Session& session) {
  Console& console = session.Screen;
  CorbelPosition position;
  RepeatUntilConfirmed(console, [&] {
    StartPage(session);
    // Cut to 45 characters without a message.
    position.Name = Left(console.AskText("Konsole an Position     : "), LongestName);
    position.LoadOrigin = Left(console.AskText("Belastung aus Position  : "), LongestName);
    position.Materials.Concrete = AskConcrete(console);
    position.Materials.BetaS = AskSteel(console);
  });
  return position;
}

Corbel AskGeometry(Console& console) {
  Corbel corbel;
  RepeatUntilConfirmed(console, [&] {
    console.Clear();
    WriteInputSketch(console);
    // The rows are those of the labels F, B, A and H in the sketch, which has to start on row 1 of
    // the cleared screen.
    corbel.Load = AskInSketch(console, 4, 0);
    corbel.Width = AskInSketch(console, 6, 0);
    corbel.LoadDistance = AskInSketch(console, 8, 0);
    // The design takes 5 cm off the height, so a height of 5 would leave an effective height of
    // zero.
    corbel.Height = AskInSketch(console, 10, 5);
  });
  return corbel;
}

float AskHalfColumnWidth(Console& console) {
  while (true) {
    // Unlike the measures in the sketch, zero is allowed here, so an empty answer counts as 0.
    if (const float width = console.AskNumber("   halbe Stützenbreite [cm] SB/2 = "); width >= 0)
      return width;
    ShowInputError(console);
  }
}

}  // namespace dravok::konso
