/*
 * Checks how order numbers map to position files and when the tables refuse a new row. The tests
 * work on rows in memory and touch no files.
 */
#include "members/precast/dv-fassa/facade_files.h"

#include <gtest/gtest.h>

namespace dravok::fassa {
namespace {

TEST(FacadeFiles, PositionFilesAreNamedByTheLastThreeCharacters) {
  EXPECT_EQ(PositionFileName("7"), "FAS-POS.--7");
  EXPECT_EQ(PositionFileName("12345"), "FAS-POS.345");
}

TEST(FacadeFiles, ANewOrderNeedsAFileOfItsOwn) {
  const OrderFile orders{.Rows = {{"123"}, {"7"}, {"12a"}, {"9123"}}};
  // The first three would share a file with 123, 7 and 12a. The next three put a character into
  // the file name that it cannot hold. The last has a good file name, 456, but its quote cannot be
  // stored in a quoted field.
  for (const char* refused : {"1123", "--7", "12A", "1/2", "12\\", "C:1", "\"456"})
    EXPECT_FALSE(CanHoldOrder(orders, refused)) << refused;
  // 123 and 9123 are listed already, so their common file does not matter. 07 gives "-07", not
  // "--7", and the slash in 92/456 lies outside the last three characters.
  for (const char* accepted : {"123", "9123", "07", "92/456"})
    EXPECT_TRUE(CanHoldOrder(orders, accepted)) << accepted;
}

TEST(FacadeFiles, FullTablesTakeOnlyWhatTheyHold) {
  OrderFile orders;
  for (int i = 1; i <= 101; ++i) {
    if (CanHoldOrder(orders, std::to_string(i))) StoreOrder(orders, {std::to_string(i)});
  }
  EXPECT_EQ(orders.Rows.size(), 100);
  EXPECT_TRUE(CanHoldOrder(orders, "100"));

  PositionFile positions;
  for (int i = 1; i <= 301; ++i) {
    if (CanHoldPosition(positions, std::to_string(i))) StorePosition(positions, {std::to_string(i)});
  }
  EXPECT_EQ(positions.Rows.size(), 300);
  EXPECT_TRUE(CanHoldPosition(positions, "300"));
}

}  // namespace
}  // namespace dravok::fassa
