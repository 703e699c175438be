/*
 * Takes a polygon from a file or from the keyboard and lets the user correct it in groups: header,
 * vertices and edges. First input and correction share RunPolygonGroups; only the first input sets
 * the number of vertices and builds the edges, and the correction keeps both counts. Vertices come
 * before edges, because NumberEdges makes one edge for each vertex. Typed, loaded or corrected
 * vertices must pass RequireSectionValues before the program goes on.
 */
#include "frame/polyf/polygon_input.h"

#include "frame/common/file_offers.h"
#include "frame/common/header_dialog.h"
#include "frame/common/menus.h"
#include "frame/common/prompts.h"
#include "frame/common/table_input.h"
#include "frame/polyf/polygon_lists.h"
#include "frame/statics/model.h"
#include "platform/error.h"
#include "platform/number_form.h"
#include "toolbox/prompts.h"

namespace dravok::polyf {
namespace {

using namespace frame;

// The values are the digits of the correction menu, so the order here must fit the menu's lines.
enum PolygonGroup { HeaderGroup = 1, VertexGroup, EdgeGroup };

const TextLines VertexInputHeading{"Nr.   Koordinaten", "  i    Y               Z", std::string(32, '-')};
const TextLines EdgeHeading{" Knoten", " Anfang  Ende"};

int AskVertexCount(Console& console) {
  double count = 0;
  console.Clear();
  AskUntilValid(console, [&] {
    console.Write(VertexCountLabel);
    count = console.AskNumber<double>(" ");
    return IsRowNumber(count, LargestCount) && count >= FewestVertices;
  });
  return TruncateToInt(count);
}

// The typed line is replaced by the row as the table shows it.
void AskVertex(Console& console, PolygonProject& project, int number, bool is_straight) {
  console.Write("###", number);
  const int row = console.Row();
  // A straight line has z = 0 throughout and asks for Y alone.
  const auto [y, z] =
      is_straight ? std::array{console.AskNumber<double>("  Y= "), 0.0} : InputRow<2>(console);
  project.Vertices[number - 1] = {y, z};
  BlankAt(console, row, 1, ScreenColumns);
  console.Line(CoordinateRow(number, y, z));
}

void AskAllVertices(Console& console, PolygonProject& project) {
  const int count = AskVertexCount(console);
  // AskVertex writes to an existing place, so all vertices must be there before the first is asked
  // for.
  project.Vertices.resize(count);
  const bool is_straight = AskOffer(console, "Liegt ein gerader Polygonzug vor ?  (1/RET) = ");
  WriteLines(console, VertexInputHeading);
  InputRows(console, count, 15, Joined({VertexCountLine(project)}, VertexInputHeading),
            [&](int number) { AskVertex(console, project, number, is_straight); });
}

// A polygon keeps the number of its vertices.
Excess RefuseRow(Console& console) {
  FrameWrongInput(console);
  // Makes CorrectTable forget the whole list, including the rows in it that exist.
  return Excess::ListDropped;
}

void CorrectVertices(Console& console, PolygonProject& project) {
  const auto listing = [&] {
    return Table{{VertexCountLine(project), "Nr.      Koordinaten", VertexColumns}, VertexRows(project)};
  };
  // Both coordinates are asked for here even after a straight input, whose vertices enclose no
  // area until one of them leaves the line.
  CorrectTable(console, {.Listing = listing,
                         .Rows = {16, 19},
                         .RowCount = [&] { return Count(project.Vertices); },
                         .OnExcess = [&](int /*row*/) { return RefuseRow(console); },
                         .InputHeading = [] { return VertexInputHeading; },
                         .AskRow = [&](int number) { AskVertex(console, project, number, false); }});
}

void RequireSectionValues(Console& console, PolygonProject& project) {
  const auto compute = [&] {
    // This test refuses an area of exactly 0; a negative one, from vertices in the opposite sense,
    // passes it.
    if (PolygonArea(project.Vertices) == 0) {
      throw RuntimeError(Fault::IllegalValue, "Die Fläche des Querschnitts ist 0.");
    }
    // The result is dropped. The call is made so that a RuntimeError from it leads back to the
    // vertices now, and not only when a list is made.
    PolygonSectionValues(project.Vertices);
  };
  while (!Succeeds(console, compute)) {
    FrameWrongInput(console);
    CorrectVertices(console, project);
  }
}

void NumberEdges(PolygonProject& project) {
  const int count = Count(project.Vertices);
  // The remainder leads the last edge back to the first vertex: of 6 edges, number 5 ends at 5 % 6
  // + 1 = 6 and number 6 at 6 % 6 + 1 = 1. Edges are appended, so there must be none before.
  for (int number = 1; number <= count; ++number) project.Edges.push_back({number, number % count + 1});
}

void CorrectEdges(Console& console, PolygonProject& project) {
  const int count = Count(project.Edges);
  const auto listing = [&] {
    Table table{.Heading = Joined({Format("Stabzahl NS={}", count)}, EdgeHeading)};
    int number = 0;
    for (const std::array<int, 2>& edge : project.Edges) table.Rows.push_back(EndNodesRow(++number, edge));
    return table;
  };
  const auto ask_edge = [&](int number) {
    // The number of edges also limits the vertex numbers, as NumberEdges gives each vertex one
    // edge.
    project.Edges[number - 1] = InputEndNodes(console, number, count);
  };
  CorrectTable(console, {.Listing = listing,
                         .Rows = {19, 19},
                         .RowCount = [&] { return count; },
                         .OnExcess = [&](int /*row*/) { return RefuseRow(console); },
                         .InputHeading = [] { return EdgeHeading; },
                         .AskRow = ask_edge});
}

void RunPolygonGroups(Console& console, PolygonProject& project, Form form, const std::set<int>& groups) {
  if (groups.contains(HeaderGroup)) InputHeader(console, project.Heading, form, std::nullopt);
  if (groups.contains(VertexGroup)) {
    if (form == Form::FirstInput) AskAllVertices(console, project);
    CorrectVertices(console, project);
    RequireSectionValues(console, project);
  }
  if (groups.contains(EdgeGroup)) {
    if (form == Form::FirstInput) NumberEdges(project);
    CorrectEdges(console, project);
  }
}

}  // namespace

PolygonProject TakePolygon(Console& console, const std::string& work_path) {
  PolygonProject project;
  console.Clear();
  console.Line();
  if (OfferToLoad(console, work_path, "Querschnitt von Disk ?    (1/RET) = ", [&](const std::string& stem) {
        // If the reading throws, nothing is assigned and the project stays empty.
        project = ReadPolygonFile(stem);
      })) {
    // A file can be readable and still hold vertices without an area, so loaded ones go through
    // the same check as typed ones.
    RequireSectionValues(console, project);
  } else {
    RunPolygonGroups(console, project, Form::FirstInput, {HeaderGroup, VertexGroup, EdgeGroup});
  }
  return project;
}

void PolygonCorrectionMenu(Console& console, PolygonProject& project) {
  console.Clear();
  console.LineAt(5, 1, "Keine weitere Änderung      (RET)     = 0");
  console.Rule("-", 42);
  console.Lines({"Kopfleiste ändern       = 1    ", "Koordinaten             = 2    ",
                 "Stab-Knotennumerrierung = 3    "});
  console.Rule("-", 42);
  // The chosen groups run in the order of RunPolygonGroups, whatever the order in which they were
  // typed.
  RunPolygonGroups(console, project, Form::Correction,
                   AskGroupNumbers(console, "Ihre Wahl (0/1/2/3)     = "));
}

}  // namespace dravok::polyf
