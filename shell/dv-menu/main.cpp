// DV-MENU: the main menu. It leaves the chosen command line in DV-WAHL.BAT for DV-START to run.
#include "platform/files.h"
#include "shell/dv-menu/menu_dialog.h"
#include "shell/dv-menu/menu_screen.h"
#include "shell/fatal_screen.h"

namespace dravok::menu {
namespace {

void ShowStartScreen(Console& console) {
  console.Clear();
  console.Locate(8);
  console.Lines({
      "                Num - Block einschalten !",
      "                -------------------------",
      "",
      "                      Bitte Warten !",
      "",
      "                 DV-MENU.DAT wird geladen.",
  });
  console.ShowNow();
}

void MenuFileFatal(Console& console) {
  shell::ShowFatalScreen(console, "Datei  DV-MENU.DAT  ");
  console.Line("         durch   :\\ copy DV-MENU.BAK DV-MENU.DAT");
}

std::optional<MenuTables> LoadMenus(Console& console) {
  ShowStartScreen(console);
  try {
    return LoadMenuFile(ReadTextFile(MenuFile));
  } catch (const RuntimeError&) {
    MenuFileFatal(console);
    return std::nullopt;
  }
}

void RunChoice(Machine& machine) {
  try {
    TransferToProgram(machine, "DV-START");
  } catch (const RuntimeError&) {
    // Without the start program the menu just ends.
  }
}

void MenuMain(Machine& machine) {
  Session session(machine);
  session.SetupPrinterCodes();
  const std::optional<MenuTables> tables = LoadMenus(session.Screen);
  if (tables && MenuInputLoop(session, *tables) == MenuEnd::Chosen) RunChoice(machine);
}

}  // namespace
}  // namespace dravok::menu

int main() {
  return dravok::RunProgram("dv-menu", dravok::menu::MenuMain);
}
