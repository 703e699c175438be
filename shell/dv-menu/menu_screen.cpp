#include "shell/dv-menu/menu_screen.h"

#include "platform/text.h"
#include "shell/frames.h"
#include "toolbox/prompts.h"

namespace dravok::menu {
namespace {

constexpr int OverviewColour = 7;
constexpr int TitleColour = 10;
constexpr int MarkColour = 12;
constexpr int RefusalColour = 12;

constexpr Box OverviewFrame{.Row = 19, .Column = 4, .Height = 3, .Width = 72};

int LabelRow(int entry) {
  return 2 + 3 * entry;
}

int LabelColumn(int column) {
  return 3 + 13 * (column - 1);
}

}  // namespace

void MenuScreen::ShowMenuOverview(const Menu& menu, int number) {
  Console_.Clear();
  shell::DrawFrame(Console_, OverviewFrame);
  Console_.SetColour(OverviewColour);
  Console_.WriteAt(20, 6, " Menü Übersicht  ");
  Console_.SetColour(MarkColour);
  Console_.Write("■ {} ■", number);
  Console_.SetColour(OverviewColour);
  Console_.Write("                  Statik   REL 05/93");
  Console_.SetColour(TitleColour);
  for (int column = 1; column <= ColumnsPerMenu; ++column) ShowLabel(menu, {column, 0});
  CursorFrame_.Row = LabelRow(0) - 1;
  CursorFrame_.Column = LabelColumn(1) - 1;
  Shown_.reset();
}

void MenuScreen::ShowPosition(const Menu& menu, Position position) {
  if (Shown_ == position) return;
  if (!Shown_ || Shown_->Column != position.Column) ShowColumnEntries(menu, position.Column);
  shell::MoveCursorFrame(Console_, CursorFrame_, LabelRow(position.Entry) - 1,
                         LabelColumn(position.Column) - 1);
  ShowHelpLine(menu.HelpAt(position));
  Shown_ = position;
}

void MenuScreen::ShowRefusal(std::string_view message) {
  Console_.SetColour(RefusalColour);
  ShowHelpLine(message);
  Console_.ShowNow();
}

void MenuScreen::ClearHelpLine() {
  Console_.SetColour(RefusalColour);
  ShowHelpLine("");
  Shown_.reset();
}

void MenuScreen::ShowColumnEntries(const Menu& menu, int column) {
  for (int row = LabelRow(1); row <= LabelRow(EntriesPerColumn); ++row) BlankAt(Console_, row, 1, 79);
  Console_.SetColour(shell::NormalColour);
  for (int entry = 1; entry <= EntriesPerColumn; ++entry) ShowLabel(menu, {column, entry});
}

// Cut at the margin: a label that wrapped could scroll the whole menu away.
void MenuScreen::ShowLabel(const Menu& menu, Position position) {
  const int column = LabelColumn(position.Column);
  Console_.WriteAt(LabelRow(position.Entry), column, Left(menu.LabelAt(position), ScreenColumns - column));
}

void MenuScreen::ShowHelpLine(std::string_view text) {
  Console_.WriteAt(MessageRow, 5, Fit(text, 75));
}

}  // namespace dravok::menu
