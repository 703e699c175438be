// Typing a table row by row, and correcting it.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "frame/common/number_list.h"
#include "frame/common/table.h"
#include "platform/console.h"

namespace dravok::frame {

// The first input asks for the count and every row, and then goes on like the correction.
enum class Form { FirstInput, Correction };

// Whether a typed value is a whole number from 1 to `count`.
bool IsRowNumber(double value, int count);

// A count from 1 on, asked for on a cleared screen.
int AskRowCount(Console& console, std::string_view label);
// The count of a table that may be empty; text is 0.
int AskCountOrNone(Console& console, std::string_view label);

void ShowRowNumber(Console& console, int row);

// One line of values. The first must be a number; a later one that is none counts as 0.
template <size_t Columns>
std::array<double, Columns> InputRow(Console& console);

struct NumberedRow {
  int Number;
  std::array<double, 3> Values;
};

// A row that begins with the number of a node or member, of which there are `count`. That and the first
// value must be numbers; a later value that is none counts as 0.
NumberedRow InputNumberedRow(Console& console, int count, std::string_view indent = "");

// The row's number, then two of the `node_count` nodes.
std::array<int, 2> InputEndNodes(Console& console, int row, int node_count);

// Asks for the rows from 1 to `count`; each further screen begins with the heading.
void InputRows(Console& console, int count, int rows_per_screen, const TextLines& heading,
               const std::function<void(int row)>& ask_row);

// What became of a list that named a row beyond the table.
enum class Excess { RowsAdded, ListDropped, TableLeft };

struct TableCorrection {
  std::function<Table()> Listing;
  RowsPerScreen Rows{18, 19};
  std::function<int()> RowCount;
  std::function<Excess(int largest_row)> OnExcess;
  std::function<TextLines()> InputHeading = [] { return TextLines(); };
  std::function<void(int row)> AskRow;
  std::function<void()> AfterRows = [] {};
  // Rows that cannot stay as they are: when the list ends, they are refused and asked for.
  std::function<ListFlags()> UnfinishedRows = [] { return ListFlags(); };
};

// Shows the table and asks for the rows named, until none is named.
void CorrectTable(Console& console, const TableCorrection& table);

}  // namespace dravok::frame
