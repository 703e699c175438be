#include "shell/dv-menu/menu_file.h"

#include "platform/error.h"
#include "platform/number_form.h"
#include "platform/text.h"

namespace dravok::menu {
namespace {

constexpr std::string_view HeaderKeyword = "MENU = ";
constexpr std::string_view CommandMark = "DV-MB";
// Five labels, then five command lines and six help texts in any order.
constexpr int LinesPerColumn = 16;

template <class Table>
bool HasSlot(const Table& table, int slot) {
  return slot >= 0 && static_cast<size_t>(slot) < table.size();
}

template <class Table>
auto& Slot(Table& table, int slot) {
  if (!HasSlot(table, slot)) {
    throw RuntimeError(Fault::DamagedFile, "Datei " + std::string(MenuFile) + " ist fehlerhaft.");
  }
  return table[static_cast<size_t>(slot)];
}

int EntrySlot(Position position) {
  return EntriesPerColumn * (position.Column - 1) + position.Entry;
}

// Where the next line of each kind goes.
struct NextSlots {
  int Title = 0;
  int Label = 0;
  int Command = 0;
  int Help = 0;
  int LineOfColumn = 0;
};

void Store(const std::string& line, Menu& menu, NextSlots& next) {
  if (next.Title <= ColumnsPerMenu) {
    Slot(menu.ColumnTitle, next.Title++) = line;
    return;
  }
  if (next.LineOfColumn < EntriesPerColumn) {
    Slot(menu.EntryLabel, next.Label++) = line;
  } else if (Contains(line, CommandMark)) {
    Slot(menu.EntryCommand, next.Command++) = line;
  } else {
    Slot(menu.HelpText, next.Help++) = line;
  }
  next.LineOfColumn = (next.LineOfColumn + 1) % LinesPerColumn;
}

bool IsComment(std::string_view line) {
  return Contains(Left(line, 5), "'");
}

}  // namespace

std::string_view Menu::LabelAt(Position position) const {
  return position.Entry == 0 ? Slot(ColumnTitle, position.Column) : Slot(EntryLabel, EntrySlot(position));
}

std::string_view Menu::CommandAt(Position position) const {
  return position.Entry == 0 ? HelpOnlyMark : Slot(EntryCommand, EntrySlot(position));
}

std::string_view Menu::HelpAt(Position position) const {
  return Slot(HelpText, (EntriesPerColumn + 1) * (position.Column - 1) + 1 + position.Entry);
}

Menu MenuTables::MenuAt(int number) const {
  if (HasSlot(Menus, number)) return Slot(Menus, number);
  Menu blank;
  blank.EntryCommand.fill(std::string(HelpOnlyMark));
  return blank;
}

MenuTables LoadMenuFile(std::string_view text) {
  MenuTables tables;
  NextSlots next;  // lines before the first header fill menu 0, from slot 0 on
  for (const std::string& line : Split(text, '\n')) {
    if (IsComment(line)) continue;
    if (Contains(line, HeaderKeyword)) {
      tables.LastMenuNumber = RoundToInt(LeadingNumber(Right(line, Width(line) - Width(HeaderKeyword))));
      next = {.Title = 1, .Label = 1, .Command = 1, .Help = 1};
    } else {
      Store(line, Slot(tables.Menus, tables.LastMenuNumber), next);
    }
  }
  return tables;
}

}  // namespace dravok::menu
