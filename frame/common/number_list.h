// Lists of row numbers such as 1,3,5-8.
#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "platform/console.h"

namespace dravok::frame {

// The highest row that a correction can name.
inline constexpr int ListSize = 100;

// The rows named. Row 0 may be among them, although no table has it.
using ListFlags = std::set<int>;

// A line whose leading number is 0 names no row. Nothing if a row lies above `highest`.
std::optional<ListFlags> ParseNumberList(std::string_view line, int highest);

// Asks on the last row which rows to correct, and clears the screen.
ListFlags AskNumberList(Console& console);

}  // namespace dravok::frame
