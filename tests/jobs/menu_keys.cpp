/*
 * Turns the place of each installed entry in the shipped menu into the keys that lead there.
 * KeysToChoose loads the menu anew at each call.
 */
#include "tests/jobs/menu_keys.h"

#include "shell/dv-menu/menu_file.h"
#include "tests/harness/key_bytes.h"
#include "tests/harness/workplace.h"

namespace dravok {

std::map<std::string, std::string> MenuEntries() {
  const menu::MenuTables tables = menu::LoadMenuFile(Workplace().Read(menu::MenuFile));
  std::map<std::string, std::string> entries;
  for (int number = 1; number <= tables.LastMenuNumber; ++number) {
    const menu::Menu shown = tables.MenuAt(number);
    for (int column = 1; column <= menu::ColumnsPerMenu; ++column) {
      for (int entry = 1; entry <= menu::EntriesPerColumn; ++entry) {
        const std::string_view command = shown.CommandAt({column, entry});
        if (Contains(command, menu::NotInstalledMark)) continue;
        // The entry of menu 2, column 3, row 4 gets F8 once, Right twice and Down four times: the
        // first row needs a Down too. A program listed twice keeps its last place.
        entries[ToLower(command.substr(0, command.find(' ')))] =
            Repeat(FunctionKey(8), number - 1) + Repeat(RightKey, column - 1) + Repeat(DownKey, entry) + '\r';
      }
    }
  }
  return entries;
}

std::string KeysToChoose(std::string_view program) {
  return MenuEntries().at(ToLower(program));
}

}  // namespace dravok
