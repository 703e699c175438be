/*
 * Writes the vertex list and the section values of a cross-section, once for the screen and once
 * for the printer. Both ways take their vertex rows, column heading and values from the same
 * helpers, so the two lists agree. The screen waits for Return between its parts. The printer is
 * told how many lines each part has used, and the page test before the values depends on that.
 */
#include "frame/polyf/polygon_lists.h"

#include "frame/statics/model.h"
#include "rcdesign/polygon_report.h"

namespace dravok::polyf {
namespace {

using namespace frame;

// Serves both the page test and the line count, so it must change together with what
// PrintPolygonResults writes.
constexpr int PrintedResultLines = 23;
const TextLines VertexHeading{"Nr.   Koordinaten", VertexColumns};

void WriteValues(TextOut& out, const PolygonValues<double>& values) {
  WritePolygonValues(out, values, " #####.###", PolygonUnits::Unnamed);
}

void WaitForReturn(Console& console) {
  console.WriteAt(TextRows, 1, "Fortsetzung der Ausgabe nach drücken der  <RETURN> - Taste !");
  // The answer is dropped. The question only holds the screen until Return, and clearing then
  // gives the next part an empty screen.
  console.AskText(" ");
  console.Clear();
}

void ShowPolygonResults(Console& console, const PolygonValues<double>& values) {
  console.Underlined(PolygonValuesTitle);
  WriteValues(console, values);
}

void PrintPolygonResults(FramePaper& paper, const PolygonValues<double>& values) {
  paper.Send(Code::LetterQualityOn);
  paper.LineWithUnderline(PolygonValuesTitle);
  paper.Send(Code::LetterQualityOff);
  WriteValues(paper, values);
  paper.Line();
  paper.Spend(PrintedResultLines);
}

}  // namespace

std::string VertexCountLine(const PolygonProject& project) {
  return Format("{}{}", VertexCountLabel, Count(project.Vertices));
}

TextLines VertexRows(const PolygonProject& project) {
  TextLines rows;
  int number = 0;
  // Numbers start at 1, as do the vertex numbers in the project's edges.
  for (const auto [y, z] : project.Vertices) rows.push_back(CoordinateRow(++number, y, z));
  return rows;
}

void ShowPolygonList(Console& console, const PolygonProject& project, const PolygonValues<double>& values) {
  console.Clear();
  WriteScreenHeading(console, project.Heading, 10);
  console.Lines({LongRule, "Querschnitt :", LongRule, ""});
  const Table vertices{.Heading = Joined({VertexCountLine(project), ShortRule}, VertexHeading),
                       .Rows = VertexRows(project),
                       .LaterHeading = Joined({VertexCountLine(project)}, VertexHeading)};
  ShowTable(console, vertices, {7, 19}, [&] { WaitForReturn(console); });
  WaitForReturn(console);
  ShowPolygonResults(console, values);
  WaitForReturn(console);
}

void PrintPolygonList(FramePaper& paper, const PolygonProject& project, const PolygonValues<double>& values) {
  paper.BeginPrintout();
  paper.Send(Code::LetterQualityOn, Code::WideLine);
  paper.Write("  Querschnitt  ");
  paper.Send(Code::DoubleWidthOff);
  paper.EmptyLines(2);
  paper.LineWithUnderline(VertexCountLine(project));
  paper.Line();
  WriteLines(paper, VertexHeading);
  paper.Send(Code::LetterQualityOff);
  WriteLines(paper, VertexRows(project));
  // The lines are counted by hand, 7 for the heading part and one for each vertex, so 10 vertices
  // spend 17. A line added above has to be added here too.
  paper.Spend(7 + Count(project.Vertices));

  paper.NextPageIfAtMost(PrintedResultLines);
  PrintPolygonResults(paper, values);
  paper.NextPage();
}

}  // namespace dravok::polyf
