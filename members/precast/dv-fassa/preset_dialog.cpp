/*
 * Asks for the values that hold for a whole order and writes them into the order record and the
 * anchor type. Numeric answers pass through one helper that replaces zero or less by a fallback.
 * The main program skips this page for a stored order when lists are wanted; otherwise it saves
 * the order right after it.
 */
#include "members/precast/dv-fassa/preset_dialog.h"

#include "toolbox/prompts.h"

namespace dravok::fassa {
namespace {

// An answer of 0 or less gives the fallback.
float AskPreset(Console& console, std::string_view layout, float value, float fallback) {
  // This changes a copy, so the caller's value changes only if it takes the result.
  AskDefault(console, layout, value, "");
  return value > 0 ? value : fallback;
}

// The design chooses channel and wind anchor itself, so these two answers are not kept.
void AskLowerFastening(Console& console) {
  console.Lines({
      "(3)  UNTERE BEFESTIGUNG HTA SCHIENE : 28/15 = 1",
      "                              ''    : 38/17 = 2",
  });
  AskPreset(console, "                              ''    : 40/22 = 3   <{}>      : ", 1, 1);
  console.Line();
  AskPreset(console, "(3)  UNTERE BEFESTIGUNG WINDANKER zul. LASTSTUFE  <{} KN> : ", 2.5f, 2);
}

AnchorType AskAnchorType(Console& console, AnchorType last) {
  console.Lines({
      "     ERLÄUTERUNG SIEHE FRIMEDA/HALFEN KATALOG",
      "     TYP I  BEFESTIGUNG ÜBER DÜBEL/HTA  = 1",
      "     TYP II BEFESTIGUNG ÜBER EINBAUTEIL = 2",
  });
  console.Rule("-", 38, 5);
  // Remembered before the first question, so that the line of a wrong answer can be blanked.
  const int row = console.Row();
  while (true) {
    const float type =
        AskPreset(console, "(1)  FASSADEN-PLATTEN-ANKER  TYP        <{}>  : ", static_cast<float>(last), 1);
    // Small whole numbers compare exactly as floats. An answer of 0 has already become 1, while
    // 1.5 or 3 is asked again.
    if (type == 1) return AnchorType::DowelOrChannel;
    if (type == 2) return AnchorType::EmbeddedPart;
    ShowInputError(console);
    BlankAt(console, row, 1, ScreenColumns);
  }
}

}  // namespace

void FacadePresetDialog(Console& console, OrderRecord& order, AnchorType& anchor) {
  console.Clear();
  console.Line("VORWERTEBESTIMMUNG für BAUVORHABEN : {}", order.ProjectName);
  console.Rule("-", 63);
  console.Line();
  order.BoltDiameter = AskPreset(
      console, "(3)  UNTERE VERSCHIFTUNG BOLZEN      φ <{} mm>             : ", order.BoltDiameter, 10);
  console.Line();
  AskLowerFastening(console);
  console.Line();
  order.ConcreteGrade =
      AskPreset(console, "     BETONGÜTE BEMESSUNG B25=25 etc.  <{} >        : ", order.ConcreteGrade,
                DefaultConcreteGrade);
  console.Line();
  order.WindReinforcement = AskPreset(
      console, "     BIEGEBEWEHRUNG FÜR WINDLASTEN    <{} cm^2/m  >  : ", order.WindReinforcement, 1.31f);
  console.Line();
  // The anchor type is not part of what is written to the order record here, so it goes back
  // through its own reference.
  anchor = AskAnchorType(console, anchor);
}

}  // namespace dravok::fassa
