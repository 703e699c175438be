/*
 * Turns the member results into two tables of text rows, displacements and forces, and shows or
 * prints them. Both outputs take the same ResultTable, so a row reads alike on screen and paper.
 * Long tables are broken with the heading repeated: ShowResultTable counts the rows left on a
 * screen, while on paper PrintRows calls back for the heading.
 */
#include "frame/t2modul2/result_tables.h"

#include "frame/common/prompts.h"

namespace dravok::t2modul2 {
namespace {

using namespace frame;

struct ResultTable {
  std::string_view Title;
  std::string_view Columns;
  TextLines Rows;
};

ResultTable DisplacementTable(const FrameResults& results) {
  ResultTable table{"Knotenverschiebungen  :", "Stab   YR        ZR        XR        YR        ZR        XR"};
  int number = 0;
  for (const MemberResult& member : results) {
    // Three places for a number up to 999 and six values of ten places make a row of 63
    // characters, which the column titles have to match.
    table.Rows.push_back(Format("###", ++number) + InColumns("+###.#####", member.EndDisplacements));
  }
  return table;
}

ResultTable ForceTable(const FrameResults& results) {
  ResultTable table{"Schnittgrössen        :", "Stab   NA        NE        QA        QE        MA        ME"};
  int number = 0;
  for (const MemberResult& member : results) {
    const auto [na, ne, qa, qe, ma, me] = member.Forces;
    table.Rows.push_back(Format("###", ++number) +
                         InColumns("+#####.###", std::array{na, ne, qa, qe, ma, me}));
  }
  return table;
}

std::string_view TheoryTitle(Theory theory) {
  return theory == Theory::FirstOrder ? "Theorie 1. Ordnung" : "Theorie 2. Ordnung";
}

constexpr int RowsBelowTitle = 10;
constexpr int RowsOnFullScreen = 17;

void ShowResultTable(Console& console, const ResultTable& table, int room) {
  const auto heading = [&] { console.Lines({table.Title, ShortRule, "", table.Columns, LongRule}); };
  heading();
  for (const std::string& row : table.Rows) {
    console.Line(row);
    // With 30 rows and room for 10, the pauses come after rows 10 and 27, and rows 28 to 30 stay
    // until the last key wait below.
    if (--room > 0) continue;
    FrameWaitKey(console);
    heading();
    room = RowsOnFullScreen;
  }
  FrameWaitKey(console);
}

void PrintResultTable(FramePaper& paper, const ResultTable& table) {
  const auto heading = [&](int lines_spent) {
    paper.LineWithUnderline(table.Title);
    paper.Lines({"", table.Columns, LongRule});
    paper.Send(Code::LetterQualityOff);
    // The count has to match the lines of the heading: five for title, underline, blank, columns
    // and rule, and six with the blank line sent before the first one.
    paper.Spend(lines_spent);
  };
  paper.Line();
  heading(6);
  // Each further page repeats the heading. The rows are printed with letter quality off, so it is
  // switched on again first.
  paper.PrintRows(table.Rows, [&] {
    paper.Send(Code::LetterQualityOn);
    heading(5);
  });
}

}  // namespace

void ShowResults(Console& console, const FrameResults& results, Theory theory) {
  console.Clear();
  console.Lines({"", LongRule});
  if (theory == Theory::FirstOrder) console.Line("Ergebnisse :");
  console.Lines({TheoryTitle(theory), LongRule, "", ""});
  ShowResultTable(console, DisplacementTable(results), RowsBelowTitle);
  ShowResultTable(console, ForceTable(results), RowsOnFullScreen);
}

void PrintResults(FramePaper& paper, const FrameResults& results, Theory theory) {
  paper.ContinuePrintout();
  paper.Send(Code::LetterQualityOn);
  if (theory == Theory::FirstOrder) {
    paper.Send(Code::WideLine);
    paper.Write("  Ergebnisse :");
    paper.Send(Code::LetterQualityOff);
    paper.EmptyLines(2);
    paper.Spend(4);
  }

  paper.MakeRoomForTable();
  paper.Send(Code::LetterQualityOn);
  if (theory == Theory::SecondOrder) paper.Line();
  paper.Send(Code::WideLine);
  paper.Line(TheoryTitle(theory));
  PrintResultTable(paper, DisplacementTable(results));

  paper.MakeRoomForTable();
  // The heading of the displacement table has left letter quality off.
  paper.Send(Code::LetterQualityOn);
  PrintResultTable(paper, ForceTable(results));
  paper.EmptyLines(2);
  paper.Spend(3);
}

}  // namespace dravok::t2modul2
