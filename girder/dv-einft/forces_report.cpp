/*
 * Shows the section forces on the screen and prints them with the loads they came from. Both ways
 * share the writers for a point, the support forces and the largest moment, so their figures
 * agree. The screen stops for a key within long tables; the paper runs through, but starts a
 * second sheet beforehand if loads and table together are too long.
 */
#include "girder/dv-einft/forces_report.h"

#include "girder/dv-einft/load_labels.h"
#include "toolbox/prompts.h"

namespace dravok::girder::einft {
namespace {

constexpr std::string_view TableHead = "         Stelle      Moment      Querkraft";

void WritePoint(TextOut& out, const ForcePoint& point) {
  out.Line("###########.##~##########.##~##########.##", point.Position, point.Moment, point.Shear);
}

void WriteSupportForces(TextOut& out, const SectionForces& forces) {
  out.Line("Auflager A :  M =######.## KNm  Q =######.## KN", forces.A.Moment, forces.A.Shear);
  out.Line("Auflager B :  M =######.## KNm  Q =######.## KN", forces.B.Moment, forces.B.Shear);
}

void WriteLargestMoment(TextOut& out, const SectionForces& forces) {
  out.Line("Max.Feld-Moment =######.## KNm  bei######.## m", forces.LargestMoment,
           forces.LargestMomentPosition);
}

// The longest tables need a third pause, or the prompt would cover the summary below them.
bool PausesAfter(size_t row, size_t last_row) {
  // Rows count from zero, so the first page holds 15 points. A table whose last row is 43 gets by
  // with two pauses; at 45 m the third comes after row 42.
  return row == 14 || row == 28 || (row == 42 && last_row > 43);
}

void TurnPage(Console& console) {
  WaitForKey(console);
  // The heading and its rule above row 3 stay, so the columns remain labelled on the next page.
  for (int row = 3; row <= 20; ++row) BlankAt(console, row, 1, ScreenColumns);
  console.LineAt(3, 1, "Fortsetzung");
}

std::string_view SupportName(Support support) {
  return support == Support::Fixed ? "eingespannt" : "gelenkig";
}

void PrintInput(Paper& paper, const LoadedGirder& girder) {
  paper.SendLine(Code::DoubleStrikeOn);
  paper.Underlined("Einfeldträger Schnittgrößenermittlung");
  paper.Line();
  paper.Line("Auflagerbedingungen   Auflager links  {}", SupportName(girder.LeftSupport));
  paper.Line("                      Auflager rechts {}", SupportName(girder.RightSupport));
  paper.Line();
  paper.Line("Trägerlänge####.## m", girder.EffectiveSpan);
  paper.EmptyLines(2);
  paper.Write("Belastung :             <KN, m>");
  paper.Send(Code::DoubleStrikeOff);
  paper.Rule("-", 59);
  for (const Load& load : girder.Loads) {
    WriteLoad(paper, load, {1, 25, 50});
    paper.Line();
  }
}

void PrintForces(Paper& paper, const SectionForces& forces) {
  paper.SendLine(Code::DoubleStrikeOn);
  paper.Line(TableHead);
  paper.Send(Code::DoubleStrikeOff);
  paper.Rule("-", 59);
  for (const ForcePoint& point : forces.Points) WritePoint(paper, point);
  paper.SendLine(Code::DoubleStrikeOn);
  WriteSupportForces(paper, forces);
  paper.Line();
  WriteLargestMoment(paper, forces);
  paper.SendLine(Code::DoubleStrikeOff);
}

}  // namespace

void ShowComputing(Console& console) {
  console.Clear();
  console.Use(Role::Result);
  console.Lines({"", "                         Bitte warten !", "",
                 "                  Berechnung der Schnittgrößen..."});
}

void ShowForces(Console& console, const SectionForces& forces) {
  console.Clear();
  console.Use(Role::Title);
  console.Line(TableHead);
  console.Rule("-", 50);
  console.Use(Role::Normal);
  for (size_t row = 0; row < forces.Points.size(); ++row) {
    WritePoint(console, forces.Points[row]);
    // The pause can fall after the very last row, as at 14 m; the summary then stands alone on the
    // continued page.
    if (PausesAfter(row, forces.Points.size() - 1)) TurnPage(console);
  }
  console.Use(Role::Prompt);
  console.Line();
  WriteSupportForces(console, forces);
  WriteLargestMoment(console, forces);
  WaitForKey(console);
}

void PrintForcesReport(Paper& paper, const LoadedGirder& girder, const SectionForces& forces) {
  paper.PrintPageHeader();
  PrintInput(paper, girder);
  // The table takes about a line for each metre.
  if (static_cast<float>(girder.Loads.size() + 1) + girder.EffectiveSpan > 35) {
    paper.EndPage();
    paper.PrintPageHeader();
  }
  PrintForces(paper, forces);
  paper.EndPage();
}

}  // namespace dravok::girder::einft
