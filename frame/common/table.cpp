/*
 * Builds lines of text and lists them on the console, turning the page when a screen is full.
 */
#include "frame/common/table.h"

namespace dravok::frame {

TextLines Joined(TextLines first, const TextLines& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

void WriteLines(TextOut& out, const TextLines& lines) {
  for (const std::string& line : lines) out.Line(line);
}

std::string CoordinateRow(int number, double y, double z) {
  return Format("### #####.### #####.###", number, y, z);
}

std::string EndNodesRow(int number, std::array<int, 2> nodes) {
  return Format("###~######~######", number, nodes[0], nodes[1]);
}

void ShowTable(Console& console, const Table& table, RowsPerScreen rows,
               const std::function<void()>& turn_page) {
  WriteLines(console, table.Heading);
  int room = rows.First;
  for (const std::string& row : table.Rows) {
    // Tested before a row and not after it, so that a last row which just fills the screen turns
    // no page: 18 rows with First at 18 stay on one screen.
    if (room == 0) {
      turn_page();
      WriteLines(console, table.LaterHeading.empty() ? table.Heading : table.LaterHeading);
      room = rows.Later;
    }
    console.Line(row);
    --room;
  }
}

}  // namespace dravok::frame
