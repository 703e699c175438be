/*
 * Puts a bar list out on the screen or on paper through one shared page loop. ShowBarList and
 * PrintBarList first tabulate the positions, then give WritePositionPages a PageLayout with their
 * row limits and their ways to write a header and turn a page. The loop leaves a page open with
 * room for the totals, which the caller then writes and closes.
 */
#include "members/ground/dv-stahl/bar_list_report.h"

#include <functional>

#include "members/ground/dv-stahl/bar_list_prompts.h"
#include "members/ground/dv-stahl/bar_table.h"
#include "platform/text.h"

namespace dravok::stahl {
namespace {

constexpr int RuleWidth = 66;

// What differs between screen and paper. The callbacks capture the caller's variables by
// reference, so a layout must not outlive the function that builds it.
struct PageLayout {
  int RowsPerPage = 0;
  int MostRowsAboveTotals = 0;
  std::string_view Units;
  std::function<void(int page)> WriteHeader;
  std::function<void()> TurnPage;
};

// Ends on a page that has room for the totals.
void WritePositionPages(TextOut& out, const BarTable& table, const PageLayout& layout) {
  int page = 0;
  const auto start_page = [&] {
    // The first page has nothing before it to turn. The number is raised as the header is written,
    // so pages count from 1.
    if (page > 0) layout.TurnPage();
    layout.WriteHeader(++page);
    out.Rule("=", RuleWidth);
    out.EmptyLines(2);
  };
  const auto start_position_page = [&] {
    start_page();
    out.Lines({"     Pos.     Stück      φ      Schnittlänge   Gesamtlänge", layout.Units});
    out.Rule("-", 60);
  };

  start_position_page();
  int rows = 0;
  for (const std::string& row : table.PositionRows) {
    out.Line(row);
    // A full page is followed by a new one at once, even after the last row. Nine positions on the
    // screen thus give a second page with column headings and the totals below them.
    rows = (rows + 1) % layout.RowsPerPage;
    if (rows == 0) start_position_page();
  }
  // With the screen's limit of 0, a single row sends the totals to a new page. On paper 25 rows
  // still leave room and 26 do not. This page gets no column headings.
  if (rows > layout.MostRowsAboveTotals) start_page();
}

void WriteTotals(TextOut& out, const BarTable& table, std::string_view units, std::string_view steel_grade) {
  out.Lines({TotalsTitle, "", ClassHeading, units});
  out.Rule("-", 53);
  for (const std::string& row : table.ClassRows) out.Line(row);
  // TotalRow ends in blanks, so the steel grade can follow on the same line.
  out.Line("{}{}", table.TotalRow, steel_grade);
}

void ShowHeader(Console& console, std::string_view letterhead, const BarList& list, int page) {
  console.Line("     {}", letterhead);
  console.Line();
  console.Line("Auftrags - Nr. :  {}", list.JobNumber);
  console.Line("Bauvorhaben    :  {}", list.BuildingProject);
  console.Line("Bauherr        :  {}", list.Client);
  console.Line();
  console.Line("S T A H L L I S T E  zu  Plan Nr.: {}  Seite{}", Left(list.PlanNumber, 20), page);
}

void PrintHeader(Paper& paper, const BarList& list, int page) {
  paper.PrintPageHeader();
  paper.Line("Bauvorhaben    :  {}", Left(list.BuildingProject, 50));
  paper.Line("Bauherr        :  {}", Left(list.Client, 50));
  paper.Line();
  paper.SendLine(Code::DoubleStrikeOn);
  paper.Write("S T A H L L I S T E  zu  Plan Nr.: ");
  paper.Send(Code::DoubleWidthOn);
  // Ten characters in double width take the room of the twenty that the screen shows.
  paper.Write(Left(list.PlanNumber, 10));
  paper.Send(Code::DoubleWidthOff);
  paper.Line("  Seite{}", page);
  paper.Send(Code::DoubleStrikeOff);
}

}  // namespace

void ShowBarList(Session& session, const BarList& list) {
  const BarTable table = Tabulate(list.Positions);
  Console& console = session.Screen;
  const PageLayout layout{
      .RowsPerPage = 9,
      .MostRowsAboveTotals = 0,
      .Units = PositionUnits,
      .WriteHeader = [&](int page) { ShowHeader(console, session.Report.Heading.Letterhead[0], list, page); },
      .TurnPage = [&] { BarListWaitForKey(console); },
  };
  // Needed for the first page only, as BarListWaitForKey clears the screen before each later one.
  console.Clear();
  WritePositionPages(console, table, layout);
  WriteTotals(console, table, ClassUnits, list.SteelGrade);
  console.Rule("=", RuleWidth);
  // With many diameters these scroll the total weight clear of the message row.
  console.Lines({" ", " "});
  BarListWaitForKey(console);
}

void PrintBarList(Paper& paper, const BarList& list) {
  const BarTable table = Tabulate(list.Positions);
  const PageLayout layout{
      .RowsPerPage = 43,
      .MostRowsAboveTotals = 25,
      .Units = "                      ( mm )        ( M )         ( M )",
      .WriteHeader = [&](int page) { PrintHeader(paper, list, page); },
      .TurnPage = [&] { paper.FormFeed(); },
  };
  WritePositionPages(paper, table, layout);
  paper.EmptyLines(2);
  WriteTotals(paper, table, "  (mm)       (kg/M)          (M)              (kg) ", list.SteelGrade);
  paper.Send(Code::DoubleStrikeOff);
  paper.Rule("=", RuleWidth);
  paper.FormFeed();
  paper.Send(Code::Reset);
}

}  // namespace dravok::stahl
