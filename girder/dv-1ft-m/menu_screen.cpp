/*
 * Draws the sub-menu as a frame of block characters with the texts written over its empty panel,
 * and draws the closing screen. The frame goes out line by line from the cursor, whereas the texts
 * use fixed rows and columns, so the two fit together only on a cleared screen.
 */
#include "girder/dv-1ft-m/menu_screen.h"

#include "platform/text.h"

namespace dravok::girder::menu {
namespace {

// The panel's blank area starts in row 5 and column 14, after 4 + 5 + 1 + 3 columns; column 16
// leaves two blanks.
constexpr int MenuRow = 5;
constexpr int MenuColumn = 16;

std::string Blocks(int count) {
  return Repeat("█", count);
}

void WriteFrame(TextOut& out) {
  const auto row = [&](const std::string& inside) { out.Line("    {}{}{}", Blocks(5), inside, Blocks(6)); };
  // The edges take two columns, so inside must be 56 wide to fill the 58 of a row, as in 3 + 42 +
  // 1 + 10.
  const auto panel_row = [&](const std::string& inside) { row("▐" + inside + "▌"); };
  out.Line(" \u00A0");
  row(Blocks(58));
  row(Repeat("▀", 58));
  panel_row(Blocks(56));
  panel_row(Blocks(3) + Blanks(42) + Blocks(11));
  for (int i = 0; i < 13; ++i) panel_row(Blocks(3) + Blanks(42) + "▒" + Blocks(10));
  panel_row(Blocks(4) + Repeat("▒", 42) + Blocks(10));
  for (int i = 0; i < 3; ++i) panel_row(Blocks(56));
  row(Repeat("▄", 58));
  row(Blocks(58));
}

}  // namespace

void ShowMenu(Console& console) {
  console.Use(Role::Normal);
  WriteFrame(console);
  console.Use(Role::Title);
  int row = MenuRow;
  for (const std::string_view line : {
           "<Dravok>  Einfeld (Fertigteil)Balken",
           "------------------------------------",
           "Auswahl Menü : Bitte wählen Sie !",
           "",
           "Querschnittsermittlung nur Schnitt  = 1",
           "Querschnittsermittlung für Balken   = 2",
           "Schnittgrößenermittlung Statik      = 3",
           "Bemessung nur Schnitt               = 4",
           "Bemessung für Balken (nach 2 und 3) = 5",
           "ErgebnisGrafik DesignCad (nach 5)   = 6",
       }) {
    console.WriteAt(row++, MenuColumn, line);
  }
  console.Use(Role::Prompt);
  // The ten lines take rows 5 to 14 and leave row at 15, so this one stands in row 16 below a
  // blank.
  console.WriteAt(row + 1, MenuColumn, "Ende der Arbeiten                   = E");
}

void ShowEndScreen(Console& console) {
  console.Clear();
  console.LineAt(5, 10, "Ende  <Dravok>  Einfeld (Fertigteil)Balken");
  console.LineAt(15, 1, " ");
}

}  // namespace dravok::girder::menu
