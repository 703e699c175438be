/*
 * Lets the user type tables row by row and correct them by naming rows. CorrectTable is the main
 * loop: it shows the table, gathers a list of row numbers, and has the caller's functions ask for
 * those rows or deal with numbers beyond the table. Typed numbers are checked as doubles, so that
 * a fraction is refused and not cut off.
 */
#include "frame/common/table_input.h"

#include <utility>

#include "frame/common/number_list.h"
#include "frame/common/prompts.h"
#include "frame/statics/model.h"
#include "platform/number_form.h"

namespace dravok::frame {
namespace {

// Drops its index; it only serves to repeat std::string once for each later column.
template <size_t>
using TextColumn = std::string;

template <size_t... Later>
std::array<double, sizeof...(Later) + 1> AskColumns(Console& console,
                                                    std::index_sequence<Later...> /*later*/) {
  const auto items = console.Ask<double, TextColumn<Later>...>(" ");
  // For three columns the question is for a double and two strings. `Later` is then 0 and 1, and
  // the + 1 steps over the first value.
  return {std::get<0>(items), LeadingNumber<double>(std::get<Later + 1>(items))...};
}

// The list prompt stands below every screen of the table, and the lists add up.
void AskListedRows(Console& console, const TableCorrection& table, ListFlags& marked) {
  const auto ask_list = [&] { marked.merge(AskNumberList(console)); };
  console.Clear();
  ShowTable(console, table.Listing(), table.Rows, ask_list);
  ask_list();
}

enum class Marked { ByTheUser, AsUnfinished };

void AskMarkedRows(Console& console, const TableCorrection& table, const ListFlags& marked,
                   Marked by = Marked::ByTheUser) {
  WriteLines(console, table.InputHeading());
  if (by == Marked::AsUnfinished) {
    const int first_row = console.Row();
    FrameWrongInput(console);
    // FrameWrongInput has moved the cursor to its message, so it must go back below the heading.
    console.Locate(first_row);
  }
  for (const int row : marked) {
    // A 0 or a negative number in the list names no row.
    if (row > 0) table.AskRow(row);
  }
  table.AfterRows();
}

}  // namespace

bool IsRowNumber(double value, int count) {
  return IsWhole(value) && value >= 1 && value <= count;
}

int AskRowCount(Console& console, std::string_view label) {
  while (true) {
    console.Clear();
    console.Write(label);
    const auto count = console.AskNumber<double>(" ");
    if (IsRowNumber(count, LargestCount)) return TruncateToInt(count);
  }
}

int AskCountOrNone(Console& console, std::string_view label) {
  while (true) {
    console.Write(label);
    const double count = AskValue(console, " ");
    if (count == 0 || IsRowNumber(count, LargestCount)) return TruncateToInt(count);
  }
}

void ShowRowNumber(Console& console, int row) {
  console.Write("### : ", row);
}

template <size_t Columns>
std::array<double, Columns> InputRow(Console& console) {
  return AskColumns(console, std::make_index_sequence<Columns - 1>());
}

// The body of the template stands in this file alone, so a further number of columns needs its own
// line here.
template std::array<double, 2> InputRow<2>(Console&);
template std::array<double, 3> InputRow<3>(Console&);
template std::array<double, 4> InputRow<4>(Console&);

NumberedRow InputNumberedRow(Console& console, int count, std::string_view indent) {
  NumberedRow row{};
  AskUntilValid(console, [&] {
    console.Write(indent);
    const auto [number, first, second, third] = console.Ask<double, double, std::string, std::string>(" ");
    row = {TruncateToInt(number), {first, LeadingNumber<double>(second), LeadingNumber<double>(third)}};
    // Tests the number as typed: 2.5 has already become row 2 above, but is refused.
    return IsRowNumber(number, count);
  });
  return row;
}

std::array<int, 2> InputEndNodes(Console& console, int row, int node_count) {
  std::array<double, 2> nodes{};
  AskUntilValid(console, [&] {
    ShowRowNumber(console, row);
    nodes = InputRow<2>(console);
    return IsRowNumber(nodes[0], node_count) && IsRowNumber(nodes[1], node_count);
  });
  return {TruncateToInt(nodes[0]), TruncateToInt(nodes[1])};
}

void InputRows(Console& console, int count, int rows_per_screen, const TextLines& heading,
               const std::function<void(int row)>& ask_row) {
  for (int row = 1; row <= count; ++row) {
    ask_row(row);
    // The last row brings no new screen: 30 rows at 15 a screen clear it once, after row 15.
    if (row % rows_per_screen == 0 && row < count) {
      console.Clear();
      WriteLines(console, heading);
    }
  }
}

void CorrectTable(Console& console, const TableCorrection& table) {
  ListFlags marked;
  while (true) {
    AskListedRows(console, table, marked);
    if (marked.empty()) {
      // An empty list ends the correction only if no row is unfinished.
      marked = table.UnfinishedRows();
      if (marked.empty()) return;
      AskMarkedRows(console, table, marked, Marked::AsUnfinished);
    } else if (const int largest = *marked.rbegin(); largest > table.RowCount()) {
      // The largest number decides for the whole list: in a table of 5 rows, the list 2 and 7
      // leads to OnExcess(7), and if that drops the list, row 2 is not asked for either.
      const Excess excess = table.OnExcess(largest);
      if (excess == Excess::TableLeft) return;
      // New rows stay marked, so that they are asked for even after an empty list.
      if (excess == Excess::RowsAdded) continue;
    } else {
      AskMarkedRows(console, table, marked);
    }
    marked.clear();
  }
}

}  // namespace dravok::frame
