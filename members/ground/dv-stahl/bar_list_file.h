// A list file: the five header texts, the count, and a line for each position. Texts are in double quotes.
#pragma once

#include <string_view>

#include "members/ground/dv-stahl/bar_list.h"
#include "platform/record.h"

namespace dravok::stahl {

inline constexpr std::string_view BarListExtension = ".lis";

BarList ReadBarListFile(RecordReader in);
void WriteBarListFile(RecordWriter& out, const BarList& list);

}  // namespace dravok::stahl
