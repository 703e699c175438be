#pragma once

#include <optional>
#include <string_view>

#include "shell/dv-menu/menu_file.h"
#include "toolbox/box.h"

namespace dravok::menu {

// One menu on the screen, with the cursor frame and the help line.
class MenuScreen {
 public:
  explicit MenuScreen(Console& console) : Console_(console) {}

  void ShowMenuOverview(const Menu& menu, int number);
  // Redraws what a move has changed; without a move, a refusal stays on the help line.
  void ShowPosition(const Menu& menu, Position position);
  void ShowRefusal(std::string_view message);
  // Frees the help line for another's message, until the next ShowPosition.
  void ClearHelpLine();

 private:
  void ShowColumnEntries(const Menu& menu, int column);
  void ShowLabel(const Menu& menu, Position position);
  void ShowHelpLine(std::string_view text);

  Console& Console_;
  Box CursorFrame_{.Height = 2, .Width = 11};
  std::optional<Position> Shown_;
};

}  // namespace dravok::menu
