/*
 * Writes the orders and the positions of one order as paged lists. The heading and row writers for
 * positions take any text output, so screen and paper show the same columns. The loops count the
 * rows written and ask a paging rule whether a break follows. Orders go to the screen, since they
 * are listed before the user is asked about printing; positions go where that answer sends them.
 */
#include "members/precast/dv-fassa/service_lists.h"

#include "members/precast/dv-fassa/facade_report.h"
#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::fassa {
namespace {

// Breaks end with LastBreak: 20 and 80 break after rows 20, 40, 60 and 80, but not after 100. Rows
// must count from 1, as 0 would pass for a break.
struct Paging {
  int RowsPerPage;
  int LastBreak;

  bool BreaksAfter(int row) const { return row % RowsPerPage == 0 && row <= LastBreak; }
};

constexpr Paging OrderScreens{20, 80};
constexpr Paging PositionScreens{20, 160};
constexpr Paging PositionSheets{58, 232};

void NextScreen(Console& console) {
  WaitForKey(console);
  console.Clear();
}

void WriteOrderHeading(TextOut& out) {
  out.Line("    Auftragsnummer      Bauvorhaben");
  out.Rule("-", 68);
}

void WritePositionHeading(TextOut& out) {
  out.Line("      POS.     Geb.-Höhe  Wandabst. Breite   Höhe    Dicke   Abstand");
  out.Line("    ------------------------------------------------------------------");
}

void WritePosition(TextOut& out, const PositionRecord& row) {
  out.Line("    {}######~#######.##~#######.##~#######.##~######.##~######.##", Fit(row.Name, 10),
           row.HeightClass, row.WallDistance, row.Width, row.Height, row.Thickness, row.SupportDistance);
}

void ShowPositions(Console& console, const PositionFile& positions) {
  WritePositionHeading(console);
  int count = 0;
  for (const PositionRecord& position : positions.Rows) {
    WritePosition(console, position);
    if (PositionScreens.BreaksAfter(++count)) {
      WritePositionHeading(console);
      NextScreen(console);
    }
  }
  // Holds the last rows until a key is pressed, before the next page clears them.
  NextScreen(console);
}

// Later sheets pass an empty date line, which keeps the head at the same number of lines.
void PrintListHead(Paper& paper, const OrderRecord& order, std::string_view date_line) {
  paper.Lines({paper.Heading.Letterhead[0], date_line});
  WriteOrderLines(paper, order, 12);
  WritePositionHeading(paper);
}

void PrintPositions(Paper& paper, const OrderRecord& order, const PositionFile& positions) {
  // The joined string is a temporary that lives until the call returns, which is long enough for
  // the string_view.
  PrintListHead(paper, order, Blanks(62) + paper.Heading.DateText);
  int count = 0;
  for (const PositionRecord& position : positions.Rows) {
    WritePosition(paper, position);
    if (PositionSheets.BreaksAfter(++count)) {
      paper.FormFeed();
      PrintListHead(paper, order, "");
    }
  }
  // The loop feeds only after full sheets, so the last one is ejected here.
  paper.FormFeed();
}

}  // namespace

void ListOrders(Console& console, const OrderFile& orders) {
  console.Clear();
  WriteOrderHeading(console);
  int count = 0;
  for (const OrderRecord& order : orders.Rows) {
    console.Line("        {}{}", Fit(order.OrderNumber, 17), order.ProjectName);
    if (OrderScreens.BreaksAfter(++count)) {
      NextScreen(console);
      WriteOrderHeading(console);
    }
  }
  NextScreen(console);
}

void ListPositions(Session& session, const Desk& desk) {
  session.Screen.Clear();
  if (desk.Prints) {
    PrintPositions(session.Report, desk.Order, desk.Positions);
  } else {
    ShowPositions(session.Screen, desk.Positions);
  }
}

}  // namespace dravok::fassa
