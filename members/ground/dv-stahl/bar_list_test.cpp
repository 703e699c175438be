/*
 * Checks the order of positions, the text of amounts and the sums per diameter on lists built in
 * memory.
 */
#include "members/ground/dv-stahl/bar_list.h"

#include <gmock/gmock.h>

#include "members/ground/dv-stahl/bar_table.h"

namespace dravok::stahl {
namespace {

TEST(BarList, SortsByNumberThenLastCharacterAndCompletesLengths) {
  BarList list{.Positions = {{"10", "", "", "3"},
                             {"2b", "", "", "3."},
                             {"2", "", "", "3.5"},
                             {"2a", "", "", "3.125"},
                             {"02", "", "", ".75"}}};
  SortPositions(list);
  std::vector<std::string> sorted;
  for (const BarPosition& position : list.Positions)
    sorted.push_back(position.Number + ' ' + position.CutLength);
  // "2" and "02" sort as equals and keep their order, and "3.125" keeps its third decimal.
  EXPECT_THAT(sorted, testing::ElementsAre("2 3.50", "02 .75", "2a 3.125", "2b 3.00", "10 3.00"));
}

// 1.005 times 100 is a trace below 100.5 in binary and must still round up, while 1.004999 must
// not. -0.004 rounds to zero hundredths and so loses its sign.
TEST(BarTable, AmountsHaveTwoDecimalsAndTheirSign) {
  const std::pair<double, const char*> cases[] = {
      {12.345, " 12.35"},  {1.005, " 1.01"},
      {1.004999, " 1.00"}, {0.5, " .50"},
      {0.05, " .05"},      {0, " .00"},
      {-0.5, "-.50"},      {-12.345, "-12.35"},
      {-0.004, " .00"},    {98765432.1, " 98765432.10"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(AmountText(amount), text);
}

// 4 lies below the table and counts as 6, 24 counts as 22 and 32 as 28. Position 4 has no bars, so
// its length is 0 and 8 mm gets no row.
TEST(BarTable, AnUnlistedDiameterCountsAsTheNextThinner) {
  const BarTable table = Tabulate(
      {{"1", "1", "4", "10"}, {"2", "1", "24", "10"}, {"3", "1", "32", "10"}, {"4", "0", "8", "10"}});
  EXPECT_THAT(table.ClassRows, testing::ElementsAre("    6        0.222          10.00              2.22",
                                                    "   22        2.98           10.00             29.80",
                                                    "   28        4.83           10.00             48.30"));
}

}  // namespace
}  // namespace dravok::stahl
