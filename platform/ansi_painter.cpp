/*
 * Compares the wanted screen with a copy of what the terminal shows and sends the cells that
 * differ. An empty copy means that the terminal's content is unknown, which makes the next update
 * clear it first. The cursor's place is remembered too, so that a mere cursor move is still sent
 * and an unchanged screen yields an empty string.
 */
#include "platform/ansi_painter.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace dravok {
namespace {

std::string MoveTo(int row, int column) {
  return "\x1B[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

// Colours from 16 up are the lower sixteen with blinking: 20 gives index 4, hence code 31 with
// ";5" added.
std::string OnBlack(int colour) {
  // The PC's black is shown dark grey: a damaged colour setting must not hide the dialog.
  const std::array<int, 16> ansi{90, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  const std::string blink = colour >= 16 ? ";5" : "";
  return "\x1B[0;40;" + std::to_string(ansi[static_cast<size_t>(colour % 16)]) + blink + 'm';
}

}  // namespace

std::string AnsiPainter::Update(const Screen& screen, int rows) {
  std::string changes;
  if (Shown_.empty()) {
    Shown_.resize(size_t{ScreenRows} * ScreenColumns);
    changes = OnBlack(DefaultColour) + "\x1B[H\x1B[2J";
  }
  changes += ChangedCells(screen, rows);
  // After a character in the last column the screen's cursor may stand beyond the edge.
  const std::string place = MoveTo(screen.Row(), std::min(screen.Column(), ScreenColumns));
  if (changes.empty() && place == CursorPlace_) return {};
  CursorPlace_ = place;
  return "\x1B[?25l" + changes + place + "\x1B[?25h";
}

std::string AnsiPainter::ChangedCells(const Screen& screen, int rows) {
  std::string changes;
  // The start value -1 makes the first changed cell set its colour, even if it is a blank.
  int colour = UsesColour_ ? -1 : DefaultColour;
  auto shown = Shown_.begin();
  for (int row = 1; row <= rows; ++row) {
    int next_column = 0;
    for (int column = 1; column <= ScreenColumns; ++column, ++shown) {
      const Glyph glyph = screen.GlyphAt(row, column);
      if (glyph == *shown) continue;
      // Writing a character moves the terminal's cursor on by itself, so a run of neighbouring
      // changes needs one move at its start.
      if (column != next_column) changes += MoveTo(row, column);
      if (UsesColour_ && glyph.Colour != colour && (glyph.Character != U' ' || colour < 0)) {
        colour = glyph.Colour;
        changes += OnBlack(colour);
      }
      changes += Encode(glyph.Character);
      *shown = glyph;
      next_column = column + 1;
    }
  }
  return changes;
}

std::string AnsiPainter::ParkCursor() const {
  if (Shown_.empty()) return {};
  const auto last = std::find_if(Shown_.rbegin(), Shown_.rend(), [](Glyph g) { return g.Character != U' '; });
  // Rounds the count of cells up to the last visible character to whole rows: with 80 columns, 161
  // cells make 3 rows. A blank screen gives 0, and the cursor goes to row 1.
  const auto used_rows = static_cast<int>((Shown_.rend() - last + ScreenColumns - 1) / ScreenColumns);
  return MoveTo(used_rows + 1, 1);
}

}  // namespace dravok
