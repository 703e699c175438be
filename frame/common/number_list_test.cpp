/*
 * Runs ParseNumberList over a table of lines with 9 as the highest row and compares each result
 * with the expected set or with none.
 */
#include "frame/common/number_list.h"

#include <gtest/gtest.h>

namespace dravok::frame {
namespace {

TEST(NumberList, ReadsNumbersAndRanges) {
  // 7-5 runs backwards and adds nothing, 2.6 rounds to 3, and 10,2 is refused at the 10, before
  // its 2 is read.
  const std::pair<const char*, std::optional<ListFlags>> cases[] = {
      {"1,3,5-8", ListFlags{1, 3, 5, 6, 7, 8}},
      {" 9, 2", ListFlags{2, 9}},
      {"7-5,2", ListFlags{2}},
      {"4,", ListFlags{4}},
      {"2,0", ListFlags{0, 2}},
      {"-3", ListFlags{0, 1, 2, 3}},
      {"2.6", ListFlags{3}},
      {"", ListFlags{}},
      {"0-5", ListFlags{}},
      {"x,3", ListFlags{}},
      {"1-9,50", ListFlags{1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"10,2", std::nullopt},
      {"2-1E300", std::nullopt},
  };
  for (const auto& [line, rows] : cases) EXPECT_EQ(ParseNumberList(line, 9), rows) << line;
}

}  // namespace
}  // namespace dravok::frame
