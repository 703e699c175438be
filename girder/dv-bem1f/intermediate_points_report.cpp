/*
 * Shows the table of intermediate points on the screen or prints it. Conditions, column heads and
 * rows are written through TextOut by shared helpers, so both outputs have the same columns. The
 * screen version can be split into pages that each repeat the head, while the printed one has a
 * single head.
 */
#include "girder/dv-bem1f/intermediate_points_report.h"

#include "rcdesign/section_report.h"
#include "toolbox/prompts.h"

namespace dravok::girder::bem1f {
namespace {

constexpr size_t RowsPerScreen = 10;

void WriteConditions(TextOut& out, const GirderJob& job) {
  out.Line();
  WriteMaterialLine(out, job.Materials);
  out.Line("Konstante Normalkraft####.## KN", job.AxialForce);
}

void WriteColumnHeads(TextOut& out) {
  out.Rule("-", 76);
  out.Line("      Schnittgrößen  Querschnitt   Schubbemessung       Biegebemessung");
  out.Line("Stelle    M      Q   Bo  Bu   D  h' erf.as Büφ/e   erf.AS oben  erf.AS unten");
  out.Rule("-", 76);
}

void WriteRow(TextOut& out, const PointDesign& point) {
  const WorkingSection& section = point.Section;
  out.Write("###.#~#####.#~#####.#", point.Forces.Position, point.Forces.Moment, point.Forces.Shear);
  out.Write("####~####~####~####", section.Bo, section.Bu, section.D, section.StaticDepth);
  // Unpacked in the order in which PointStirrups declares its fields, so a change there must be
  // followed here.
  const auto [area, diameter, spacing] = point.Stirrups;
  // The replacement text is as wide as the 14 columns of the pattern, which keeps the bar columns
  // in place.
  out.Write(point.HasStirrups ? Format("###.# φ###/###", area, diameter, spacing) : "     unzul.   ");
  for (const BarLayer& layer : {point.Top, point.Bottom}) {
    out.Write(point.HasBars ? Format("####.#~###φ###", layer.Area, layer.Count, layer.Diameter)
                            : "     unzul.  ");
  }
  out.Line();
}

void ShowTableHead(Console& console, const GirderJob& job) {
  console.Clear();
  console.Use(Role::Title);
  console.Line("Bemessung nach DIN 1045 in den Zwischenpunkten  (incl. Mindestbewehrung)");
  // As long as the title up to its bracket, which stays without underline.
  console.Rule("-", 46);
  WriteConditions(console, job);
  console.Line();
  WriteColumnHeads(console);
  console.Line();
  // The rows that follow are written in this role.
  console.Use(Role::Normal);
}

}  // namespace

// Meant to be called before the points are calculated; the notice stays until the table's head
// clears the screen.
void ShowDesigningPoints(Console& console) {
  console.Clear();
  console.Use(Role::Result);
  console.Lines({"", "                          Bitte warten !", "",
                 "                    Berechnung der Zwischenpunkte..."});
  console.Use(Role::Normal);
}

void ShowPointTable(Console& console, const GirderJob& job, const std::vector<PointDesign>& points,
                    bool with_pauses) {
  for (size_t i = 0; i < points.size(); ++i) {
    // With pauses, 12 points give a head before rows 1 and 11 and a wait after rows 10 and 12.
    // Without them the head comes once. An empty list shows no head at all.
    if (i == 0 || (with_pauses && i % RowsPerScreen == 0)) ShowTableHead(console, job);
    WriteRow(console, points[i]);
    if (with_pauses && (i + 1) % RowsPerScreen == 0) WaitForKey(console);
  }
  if (with_pauses) WaitForKey(console);
}

void PrintPointTable(Paper& paper, const GirderJob& job, const std::vector<PointDesign>& points) {
  paper.PrintPageHeader();
  paper.Send(Code::DoubleStrikeOn);
  paper.Line("Bemessung nach DIN 1045 in den Zwischenpunkten  (incl. Mindest-");
  // The underline shares its line with the rest of the title, which is too long for one line here.
  paper.Line("----------------------------------------------            bewehrung)");
  WriteConditions(paper, job);
  // Sent after the conditions and before the column heads, so that just the 76-column table gets
  // the narrow margin.
  paper.SendLine(Code::LeftMargin1);
  WriteColumnHeads(paper);
  paper.Send(Code::DoubleStrikeOff);
  for (const PointDesign& point : points) WriteRow(paper, point);
}

}  // namespace dravok::girder::bem1f
