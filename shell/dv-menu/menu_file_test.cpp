#include "shell/dv-menu/menu_file.h"

#include "platform/error.h"
#include "tests/harness/workplace.h"

namespace dravok::menu {
namespace {

const std::string Titles = "T1\nT2\nT3\nT4\nT5\nT6\n";
const std::string Labels = "a\nb\nc\nd\ne\n";
const std::string FullColumn = Labels + Repeat("help\n", 6) + Repeat("x DV-MB\n", 5);

TEST(MenuFile, KeepsLinesWholeAndSortsThemByKind) {
  const MenuTables tables = LoadMenuFile("MENU = 7\nMENU = 2\n" + Titles + Labels +
                                         " \"title\", help\n"
                                         "one DV-MB\n"
                                         "two DV-MB\n"
                                         "    ' MENU = 3\n"
                                         "wenn 's hilft\n"
                                         "menu = 4\n");
  const Menu menu = tables.MenuAt(2);
  EXPECT_EQ(tables.LastMenuNumber, 2);
  EXPECT_EQ(menu.LabelAt({6, 0}), "T6");
  EXPECT_EQ(menu.HelpAt({1, 0}), " \"title\", help");
  EXPECT_EQ(menu.HelpAt({1, 1}), "wenn 's hilft");
  EXPECT_EQ(menu.HelpAt({1, 2}), "menu = 4");
  EXPECT_EQ(menu.CommandAt({1, 2}), "two DV-MB");
}

TEST(MenuFile, AMissingCommandShiftsTheLaterColumns) {
  const std::string short_column = Labels + Repeat("help\n", 6) + "extra\n" + Repeat("x DV-MB\n", 4);
  const Menu menu = LoadMenuFile("MENU = 1\n" + Titles + short_column + Labels + "next DV-MB\n").MenuAt(1);
  EXPECT_EQ(menu.LabelAt({2, 1}), "a");
  EXPECT_EQ(menu.CommandAt({1, 5}), "next DV-MB");
  EXPECT_EQ(menu.HelpAt({2, 0}), "extra");
}

TEST(MenuFile, LinesBeforeAnyHeaderFillMenuZeroFromSlotZero) {
  const Menu menu = LoadMenuFile("T0\n" + Titles + Labels).MenuAt(0);
  EXPECT_EQ(menu.LabelAt({1, 0}), "T1");
  EXPECT_EQ(menu.LabelAt({1, 1}), "b");
}

TEST(MenuFile, RefusesOnlyWhatTheTablesCannotHold) {
  const std::string full_menu = "MENU = 9\n" + Titles + Repeat(FullColumn, 6);
  for (const std::string& text : {std::string(), full_menu + "a\n", full_menu + "MENU = 10\n"}) {
    EXPECT_NO_THROW(LoadMenuFile(text)) << text;
  }
  const std::string only_help = "MENU = 1\n" + Titles + Repeat(Labels + Repeat("help\n", 11), 4);
  for (const std::string& text :
       {full_menu + "a\nb\n", only_help, "MENU = 10\n" + Titles, "MENU = -1\n" + Titles}) {
    EXPECT_THROW(LoadMenuFile(text), RuntimeError) << text;
  }
}

}  // namespace
}  // namespace dravok::menu
