#include "shell/dv-menu/menu_dialog.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/text.h"
#include "shell/dv-menu/menu_screen.h"

namespace dravok::menu {
namespace {

constexpr std::string_view ChoiceBatch = "DV-WAHL.BAT";

constexpr SoftKeyLabels SoftKeys{"Oben  ", "Oben  ", "Links ", "Rechts", "Unten ",
                                 "Unten ", "Menü ←", "Menü →", "Ende  ", "Return"};

enum class Action {
  StartSelection,
  QuitMenu,
  NextMenu,
  PreviousMenu,
  CursorUp,
  CursorDown,
  CursorLeft,
  CursorRight,
};

struct Binding {
  std::u32string Keys;
  Action Does;
  int Times = 1;
};

// Every row that holds the key acts, in this order: after a refusal, "0" and "." also turn the menu.
std::vector<Binding> KeyTable() {
  return {
      {U"-*+.;äÄ0", Action::StartSelection},
      {{keys::Return, keys::F10}, Action::StartSelection},
      {U"QqEe ", Action::QuitMenu},
      {{keys::Escape, keys::F9}, Action::QuitMenu},
      {U"YyXxCcVv0", Action::NextMenu},
      {{keys::F8}, Action::NextMenu},
      {U"AaSsDdFf,.", Action::PreviousMenu},
      {{keys::F7}, Action::PreviousMenu},
      {{keys::Up, keys::F1, keys::F2, keys::F11}, Action::CursorUp},
      {{keys::Down, keys::F5, keys::F6, keys::F12}, Action::CursorDown},
      {{keys::Left, keys::F3}, Action::CursorLeft},
      {{keys::Right, keys::F4, keys::Tab}, Action::CursorRight},
      {U"9", Action::CursorUp, 6},
      {U"3", Action::CursorDown, 6},
      {U"7", Action::CursorLeft, 6},
      {U"1", Action::CursorRight, 6},
  };
}

std::optional<std::string_view> RefusalOf(std::string_view command) {
  if (Contains(command, NotInstalledMark)) {
    return "Programm nicht vorhanden !  Bitte über Funktionstasten neu wählen.";
  }
  if (Contains(command, HelpOnlyMark)) {
    return "Kein Programm ausgewählt !  Bitte über Funktionstasten neu wählen.";
  }
  return std::nullopt;
}

void WriteChoiceBatch(std::string_view command) {
  SaveRecord(ChoiceBatch, [&](RecordWriter& out) { out.Line(command); });
}

class MenuDialog {
 public:
  MenuDialog(Session& session, const MenuTables& tables)
      : Session_(session), Tables_(tables), Screen_(session.Screen) {}

  MenuEnd Run() {
    const std::vector<Binding> key_table = KeyTable();
    OpenMenu(1);
    while (!End_) {
      Screen_.ShowPosition(Menu_, Cursor_);
      const Key key = Session_.Screen.ReadKey();
      for (const Binding& binding : key_table) {
        if (!End_ && binding.Keys.find(key) != std::u32string::npos) Act(binding.Does, binding.Times);
      }
    }
    return *End_;
  }

 private:
  void Act(Action action, int times) {
    switch (action) {
      case Action::StartSelection: StartSelection(); break;
      case Action::QuitMenu: End_ = MenuEnd::Quit; break;
      case Action::NextMenu: OpenMenu(std::min(CurrentMenu_ + 1, Tables_.LastMenuNumber)); break;
      case Action::PreviousMenu: OpenMenu(std::max(CurrentMenu_ - 1, 1)); break;
      case Action::CursorUp: MoveCursor(0, -times); break;
      case Action::CursorDown: MoveCursor(0, times); break;
      case Action::CursorLeft: MoveCursor(-times, 0); break;
      case Action::CursorRight: MoveCursor(times, 0); break;
    }
  }

  void OpenMenu(int number) {
    CurrentMenu_ = number;
    Menu_ = Tables_.MenuAt(number);
    Cursor_ = {};
    Screen_.ShowMenuOverview(Menu_, number);
  }

  void MoveCursor(int columns, int entries) {
    Cursor_.Column = std::clamp(Cursor_.Column + columns, 1, ColumnsPerMenu);
    Cursor_.Entry = std::clamp(Cursor_.Entry + entries, 0, EntriesPerColumn);
  }

  void StartSelection() {
    const std::string_view command = Menu_.CommandAt(Cursor_);
    if (const auto refusal = RefusalOf(command)) return Screen_.ShowRefusal(*refusal);
    Screen_.ClearHelpLine();
    // With the batch unwritten, the start program would run the choice before this one.
    if (Session_.Attempt([&] { WriteChoiceBatch(command); })) End_ = MenuEnd::Chosen;
  }

  Session& Session_;
  const MenuTables& Tables_;
  MenuScreen Screen_;
  int CurrentMenu_ = 1;
  Menu Menu_;
  Position Cursor_;
  std::optional<MenuEnd> End_;
};

}  // namespace

MenuEnd MenuInputLoop(Session& session, const MenuTables& tables) {
  session.Screen.ShowSoftKeys(SoftKeys);
  const MenuEnd end = MenuDialog(session, tables).Run();
  session.Screen.HideSoftKeys();
  session.Screen.Clear();
  return end;
}

}  // namespace dravok::menu
