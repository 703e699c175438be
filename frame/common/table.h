// A table as lines of text, and its way onto the screen.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace dravok::frame {

inline const std::string ShortRule(24, '-');
inline const std::string LongRule(63, '-');
inline const std::string PageRule(70, '-');

using TextLines = std::vector<std::string>;

struct Table {
  TextLines Heading;
  TextLines Rows;
  // On the further screens, if it differs.
  TextLines LaterHeading;
};

TextLines Joined(TextLines first, const TextLines& second);
void WriteLines(TextOut& out, const TextLines& lines);

// The values side by side, each in the picture.
template <size_t Size>
std::string InColumns(std::string_view picture, const std::array<double, Size>& values) {
  std::string text;
  for (const double value : values) text += Format(picture, value);
  return text;
}

std::string CoordinateRow(int number, double y, double z);
// Of a member or a polygon's edge.
std::string EndNodesRow(int number, std::array<int, 2> nodes);

struct RowsPerScreen {
  int First;
  int Later;
};

// From the cursor's row on. `turn_page` waits for the user and clears the screen.
void ShowTable(Console& console, const Table& table, RowsPerScreen rows,
               const std::function<void()>& turn_page);

}  // namespace dravok::frame
