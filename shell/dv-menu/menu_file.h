// DV-MENU.DAT: the menus with their titles, labels, help texts and command lines.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dravok::menu {

inline constexpr std::string_view MenuFile = "DV-MENU.DAT";
inline constexpr int ColumnsPerMenu = 6;
inline constexpr int EntriesPerColumn = 5;

// A command line that holds one of these marks starts nothing.
inline constexpr std::string_view HelpOnlyMark = "NUR HL";
inline constexpr std::string_view NotInstalledMark = "000";

// Both count from 1; entry 0 is the column's title.
struct Position {
  int Column = 1;
  int Entry = 0;

  bool operator==(const Position&) const = default;
};

// Each kind of line fills its slots in the order of the file, so a missing one shifts all that follow.
struct Menu {
  std::array<std::string, 8> ColumnTitle;
  std::array<std::string, 32> EntryLabel;
  std::array<std::string, 32> EntryCommand;
  std::array<std::string, 38> HelpText;

  std::string_view LabelAt(Position position) const;
  std::string_view CommandAt(Position position) const;
  std::string_view HelpAt(Position position) const;
};

struct MenuTables {
  std::array<Menu, 10> Menus;
  // From the last header, whatever it says: it may lie outside the tables.
  int LastMenuNumber = 0;

  // Outside the tables, a blank menu in which nothing can be chosen.
  Menu MenuAt(int number) const;
};

// Throws RuntimeError for a line that the tables have no room for.
MenuTables LoadMenuFile(std::string_view text);

}  // namespace dravok::menu
