/*
 * Asks for the measurements of a stair flight below a sketch of it. AskGeometry runs the groups in
 * a fixed order: totals, treads with the number of risers, risers, then the supports at the bottom
 * and the top. A group edits the caller's StairGeometry in place, so when it is refused or
 * repeated it comes back with the last answers as defaults. Step sizes left at 0 are worked out by
 * the solver, which is why the totals have to be settled first.
 */
#include "members/ground/dv-trepp/geometry_dialog.h"

#include <array>

#include "members/ground/dv-trepp/stair_report.h"
#include "platform/number_form.h"
#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::trepp {
namespace {

// The rows between the sketch and the message row.
constexpr int FirstGroupRow = 18;
// The treads need the full four rows, three for sizes and one for the riser count.
constexpr int LastGroupRow = 21;

using GroupLayouts = std::array<std::string_view, 3>;

constexpr GroupLayouts TreadLayouts{
    "Eingabe 0 erlaubt: Unten erste Auftrittslänge  A  <####.####",
    "Eingabe 0 erlaubt: Allgemeine Auftrittslänge   E  <####.####",
    "Eingabe 0 erlaubt: Oben letzte Auftrittslänge  G  <####.####",
};
constexpr GroupLayouts RiserLayouts{
    "Eingabe 0 erlaubt: Unten erste Auftrittshöhe   B  <####.####",
    "Eingabe 0 erlaubt: Allgemeine Auftrittshöhe    D  <####.####",
    "Eingabe 0 erlaubt: Oben letzte Auftrittshöhe   F  <####.####",
};
constexpr GroupLayouts BottomLayouts{
    "                 Unten Podesthöhe    1  <####.###",
    "                 Unten Konsolhöhe    2  <####.###",
    "                 Unten Konsollänge   3  <####.###",
};
constexpr GroupLayouts TopLayouts{
    "                 Oben Podesthöhe    4  <####.###",
    "                 Oben Konsolhöhe    5  <####.###",
    "                 Oben Konsollänge   6  <####.###",
};

void ReportLogicalInputError(Console& console) {
  console.Use(Role::Result);
  console.Locate(MessageRow);
  // The answer is dropped; asking for a line keeps the message up until the user has pressed
  // return.
  console.AskLine("   Logischer Fehler in der Eingabe! Bitte korrigieren...");
  console.LineAt(MessageRow, 1, Blanks(63));
  console.Use(Role::Normal);
}

// Reports a check that fails, and passes its outcome on.
bool Check(Console& console, bool holds) {
  if (!holds) ReportLogicalInputError(console);
  return holds;
}

void ClearGroupRows(Console& console) {
  for (int row = FirstGroupRow; row <= LastGroupRow; ++row) BlankAt(console, row, 1, ScreenColumns);
}

void AskOnRow(Console& console, int row, std::string_view layout, float& value) {
  BlankAt(console, row, 2, 74);
  AskDefault(console, layout, value);
}

void ShowSketch(Console& console) {
  console.Clear();
  console.Use(Role::Title);
  console.Line("CAD Eingabedaten für FT-Treppenläufe         alle Maße in Meter");
  console.Rule("-", 36);
  console.Use(Role::Prompt);
  WriteSketch(console);
  console.Line();
  console.Use(Role::Normal);
}

void EnterInSketch(Console& console, int row, int column, std::string_view picture, float value) {
  console.Use(Role::Warning);
  console.WriteAt(row, column, picture, value);
  console.Use(Role::Normal);
}

void AskTotals(Console& console, StairGeometry& geometry) {
  do {
    RepeatUntilConfirmed(console, [&] {
      ClearGroupRows(console);
      AskOnRow(console, 20, "       Gesamt Länge        <####.###", geometry.Length);
      AskOnRow(console, 21, "       Gesamt Höhe         <####.###", geometry.Height);
    });
  } while (!Check(console, geometry.Length > 0 && geometry.Height > 0));
}

void AskStepSizes(Console& console, const GroupLayouts& layouts, Steps& steps) {
  ClearGroupRows(console);
  AskOnRow(console, FirstGroupRow, layouts[0], steps.First);
  AskOnRow(console, FirstGroupRow + 1, layouts[1], steps.General);
  AskOnRow(console, FirstGroupRow + 2, layouts[2], steps.Last);
}

// A computed size is never taken unseen: its group comes again, with it as the default.
bool SettleSteps(Console& console, Steps& steps, StepRun run) {
  // Has to be read before the solver replaces the zeros.
  const bool were_all_given = steps.AreAllGiven();
  steps = TreadSolver(steps, run);
  // With 3.9 m and 14 risers, three zeros become 0.26 each: the sizes fit, but they were computed,
  // so the result is false and the group is asked again without an error. On that second pass the
  // question about corrections decides.
  return Check(console, StepsFill(steps, run)) && were_all_given && !WantsCorrection(console);
}

void AskTreads(Console& console, StairGeometry& geometry) {
  do {
    RepeatUntilConfirmed(console, [&] {
      AskStepSizes(console, TreadLayouts, geometry.Treads);
      AskOnRow(console, LastGroupRow, "                   Anzahl der Steigungen          <####   ",
               geometry.RiserCount);
      // False brings the group back before the user is asked to confirm it and before the solver
      // sees the count.
      return Check(console, geometry.RiserCount > 0 && IsWhole(geometry.RiserCount));
    });
  } while (!SettleSteps(console, geometry.Treads, geometry.TreadRun()));
}

void AskRisers(Console& console, StairGeometry& geometry) {
  do {
    RepeatUntilConfirmed(console, [&] { AskStepSizes(console, RiserLayouts, geometry.Risers); });
  } while (!SettleSteps(console, geometry.Risers, geometry.RiserRun()));
}

void AskSupport(Console& console, const GroupLayouts& layouts, Support& support) {
  RepeatUntilConfirmed(console, [&] {
    ClearGroupRows(console);
    AskOnRow(console, FirstGroupRow, layouts[0], support.LandingHeight);
    // Leaves the round at once, so the corbel is not asked about while the landing height is 0 or
    // less.
    if (!Check(console, support.LandingHeight > 0)) return false;
    AskOnRow(console, FirstGroupRow + 1, layouts[1], support.CorbelHeight);
    AskOnRow(console, FirstGroupRow + 2, layouts[2], support.CorbelLength);
    return Check(console, CanBear(support));
  });
}

void ShowCompletion(Console& console) {
  console.Clear();
  console.Use(Role::Title);
  console.LineAt(5, 1, "     Alle erfordelichen Maße sind nun definiert");
  console.Lines({"", "               es ist nun eine weitere Korrektur möglich::"});
  console.Use(Role::Normal);
}

}  // namespace

void AskGeometry(Console& console, StairGeometry& geometry) {
  RepeatUntilConfirmed(console, [&] {
    // The completion page clears the screen, so a further round has to draw the sketch again.
    ShowSketch(console);
    AskTotals(console, geometry);
    // Written after AskTotals returns, so the sketch carries accepted totals; 3.9 appears as 3.90.
    EnterInSketch(console, 4, 28, "####.##", geometry.Length);
    EnterInSketch(console, 10, 5, "####.##", geometry.Height);
    AskTreads(console, geometry);
    EnterInSketch(console, 12, 40, "###", geometry.RiserCount);
    AskRisers(console, geometry);
    AskSupport(console, BottomLayouts, geometry.Bottom);
    AskSupport(console, TopLayouts, geometry.Top);
    ShowCompletion(console);
  });
}

}  // namespace dravok::trepp
