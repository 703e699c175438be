/*
 * Leads the user from the input pages to an accepted size. DesignBearing asks for the task, then
 * for the dowel materials if there is a horizontal force, lets the search propose a size and loops
 * between the result screen and the size page. The answers live in the caller's input, the current
 * size in the design.
 */
#include "members/precast/dv-lager/design_dialog.h"

#include "members/precast/dv-lager/bearing_report.h"
#include "members/precast/dv-lager/input_dialog.h"
#include "toolbox/prompts.h"

namespace dravok::lager {
namespace {

std::optional<Dowel> ResistHorizontalForce(Session& session, BearingLastInput& input) {
  // Without a force neither the material page nor the result screen appears, so the user has fewer
  // keys to press.
  if (input.HorizontalForce == 0) return std::nullopt;
  const Materials materials = AskDowelMaterials(session.Screen, input);
  const std::optional<Dowel> dowel = DesignDowel(input.HorizontalForce, materials);
  session.ClearToScreenMode();
  WriteHorizontalScreen(session.Screen, input.HorizontalForce, dowel);
  WaitForKey(session.Screen);
  return dowel;
}

void ShowResult(Session& session, const BearingDesign& design, bool is_size_chosen) {
  session.ClearToScreenMode();
  WriteResultScreen(session.Screen, design, is_size_chosen);
  WaitForKey(session.Screen);
}

bool SizePage(Console& console, const BearingTask& task, BearingSize& size) {
  WriteScreenHeading(console, "Wahl der Lagerabmessungen");
  WriteBearingType(console, task, "-");
  console.Use(Role::Normal);
  console.Lines({
      "",
      "   Standart Maße sind 80,90,100,110,120,130,140,150,160,170,",
      "                      180,190,200,230,250,300,350,400,500 mm",
      "",
  });
  AskDefault(console, "       Lager Breite   [ mm ]  <#####", size.BearingWidth);
  if (!IsChoosableSide(size.BearingWidth, task.MaxBearingWidth)) return Refuse(console);
  console.Line();
  AskDefault(console, "       Lager Länge    [ mm ]  <#####", size.BearingLength);
  if (!IsChoosableSide(size.BearingLength, task.MaxBearingLength)) return Refuse(console);
  return true;
}

// Whether the size went through unchanged at the first try: after a refusal or a correction it has to
// be calculated and shown again.
bool AskSize(Session& session, const BearingTask& task, BearingSize& size) {
  const BearingSize shown = size;
  int tries = 0;
  // The size is held by reference, so what was typed on a refused page, even a width of 45,
  // returns as the default of the next try.
  RepeatUntilConfirmed(session.Screen, RepeatOn::AnyPositive, [&] {
    ++tries;
    session.ClearToScreenMode();
    return SizePage(session.Screen, task, size);
  });
  return tries == 1 && size == shown;
}

}  // namespace

BearingDesign DesignBearing(Session& session, BearingLastInput& input) {
  const BearingTask task = AskBearingTask(session, input);
  const std::optional<Dowel> dowel = ResistHorizontalForce(session, input);
  // The input is copied here, so both dialogs above must have filled it first.
  BearingDesign design{input, task, dowel, SearchBearing(task)};

  // The program's own proposal is never accepted at once, only a size that the user has chosen.
  for (bool is_size_chosen = false;; is_size_chosen = true) {
    ShowResult(session, design, is_size_chosen);
    if (!design.Found) return design;
    BearingSize size = design.Found->Size;
    // A proposal of 105 × 105 confirmed unchanged is still calculated and shown once more as
    // chosen; confirming it again ends the loop.
    if (AskSize(session, task, size) && is_size_chosen) return design;
    // A size that is too small grows from where the user put it, in the proportions of the search
    // before.
    design.Found = SearchBearingFrom(task, size, design.Found->LengthStep);
  }
}

}  // namespace dravok::lager
