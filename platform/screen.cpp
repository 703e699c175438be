/*
 * Keeps a grid of cells, each with a text glyph and the dots of a line drawing, and works out on
 * request which of them shows. Text arrives through Put, which first carries out the wrap or
 * scroll that earlier calls left waiting. Lines are scaled to two by four dots per cell, clipped
 * and stored as braille bits. The notice and the soft-key row lie apart from the cells, and
 * GlyphAt lays them on top.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/code_page.h"
#include "platform/text.h"

namespace dravok {
namespace {

constexpr int DotColumns = 2 * ScreenColumns;
constexpr int DotRows = 4 * ScreenRows;
constexpr int NoticeColour = 14;

// The screen shows what paper and disk can hold, so nothing typed changes unseen on its way there.
char32_t Displayable(char32_t character) {
  if (character == U'←' || character == U'→') return character;
  character = FromCodePage(ToCodePage(character));
  // ESC becomes a blank here, so "\x1B[2J" appears as " [2J" instead of clearing the terminal.
  return character < U' ' || character == 0x7F ? U' ' : character;
}

std::u32string DisplayableRow(std::string_view text) {
  std::u32string row = Decode(Fit(text, ScreenColumns));
  std::transform(row.begin(), row.end(), row.begin(), Displayable);
  return row;
}

// Narrows the share [first, last] of a line to where one coordinate lies in [0, limit].
void ClipAxis(double start, double change, double limit, double& first, double& last) {
  if (change == 0) {
    // Puts last below first, which is never negative, so DrawLine drops the line.
    if (start < 0 || start > limit) last = -1;
    return;
  }
  const double at_zero = -start / change;
  const double at_limit = (limit - start) / change;
  first = std::max(first, std::min(at_zero, at_limit));
  last = std::min(last, std::max(at_zero, at_limit));
}

}  // namespace

void Screen::Clear() {
  Cells_ = {};
  Locate(1, 1);
}

void Screen::Locate(int row, int column) {
  Row_ = std::clamp(row, 1, TextRows);
  Column_ = std::clamp(column, 1, ScreenColumns);
}

void Screen::Put(char32_t character) {
  MakeRoom();
  // Column_ may end at 81. The whole cell is replaced, so dots already in it go too.
  CellAt(Row_, Column_++) = {{Displayable(character), Colour_}};
}

void Screen::NewLine() {
  // MakeRoom scrolls once for each row beyond 24, so 48 already empties the text area and counting
  // further would change nothing.
  Row_ = std::min(Row_ + 1, 2 * TextRows);
  Column_ = 1;
}

void Screen::EraseLastCharacter() {
  if (Column_ > 1) {
    --Column_;
  } else {
    Locate(Row_ - 1, ScreenColumns);
  }
  CellAt(Row(), Column_) = {};
}

int Screen::Row() const {
  return std::min(Row_, TextRows);
}

void Screen::SetNotice(std::string_view text) {
  Notice_ = text.empty() ? U"" : DisplayableRow(text);
}

void Screen::SetSoftKeys(const std::optional<SoftKeyLabels>& labels) {
  SoftKeyLine_.clear();
  if (!labels) return;
  std::string line;
  int number = 0;
  // Ten labels of 8 columns fill the 80; behind the two digits of 10, six letters just fit.
  for (const std::string_view label : *labels) line += PadRight(std::to_string(++number) + Left(label, 6), 8);
  SoftKeyLine_ = DisplayableRow(line);
}

void Screen::SetCanvas(Point size) {
  CanvasSize_ = size;
  Clear();
}

void Screen::DrawLine(Point from, Point to) {
  if (CanvasSize_.X == 0) return;
  const Point scale{DotColumns / CanvasSize_.X, DotRows / CanvasSize_.Y};
  const Point start{from.X * scale.X, from.Y * scale.Y};
  const Point change{(to.X - from.X) * scale.X, (to.Y - from.Y) * scale.Y};
  if (!std::isfinite(change.X) || !std::isfinite(change.Y)) return;

  double first = 0;
  double last = 1;
  ClipAxis(start.X, change.X, DotColumns, first, last);
  ClipAxis(start.Y, change.Y, DotRows, first, last);
  if (first > last) return;

  const double length = (last - first) * std::max(std::abs(change.X), std::abs(change.Y));
  // Two samples per dot along the longer axis leave no gaps. The lower bound keeps the division by
  // steps defined when the visible part is a single point.
  const int steps = static_cast<int>(std::clamp<double>(std::ceil(2 * length), 1, 2 * DotColumns));
  for (int step = 0; step <= steps; ++step) {
    const double share = first + (last - first) * step / steps;
    // Rounding with huge coordinates may land just outside, and a negative dot would index before
    // the grid. The far edge, 160 or 100, passes the clamp and is dropped by SetDot.
    SetDot(static_cast<int>(std::clamp<double>(start.X + share * change.X, 0, DotColumns)),
           static_cast<int>(std::clamp<double>(start.Y + share * change.Y, 0, DotRows)));
  }
}

Glyph Screen::GlyphAt(int row, int column) const {
  const auto index = static_cast<size_t>(column - 1);
  const int notice_row = Row() == TextRows ? TextRows - 1 : TextRows;
  if (row == notice_row && !Notice_.empty()) return {Notice_[index], NoticeColour};
  if (row == ScreenRows && !SoftKeyLine_.empty()) return {SoftKeyLine_[index]};

  const Cell& cell = Cells_[static_cast<size_t>(row - 1)][index];
  if (cell.Text.Character != U' ') return cell.Text;
  return cell.Dots == 0 ? Glyph{} : Glyph{U'\u2800' + cell.Dots, cell.DotColour};
}

Screen::Cell& Screen::CellAt(int row, int column) {
  return Cells_[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

void Screen::MakeRoom() {
  if (Column_ > ScreenColumns) NewLine();
  for (; Row_ > TextRows; --Row_) {
    // Dots move up with the text; row 25 stays where it is.
    std::move(Cells_.begin() + 1, Cells_.begin() + TextRows, Cells_.begin());
    Cells_[TextRows - 1] = {};
  }
}

void Screen::SetDot(int x, int y) {
  if (x >= DotColumns || y >= DotRows) return;
  // The bits of a braille character, row by row.
  const std::array<unsigned, 8> bits{0x01, 0x08, 0x02, 0x10, 0x04, 0x20, 0x40, 0x80};
  Cell& cell = CellAt(y / 4 + 1, x / 2 + 1);
  // For x 3 and y 5 this is dot 3, bit 0x10, in row 2, column 2.
  const int dot = y % 4 * 2 + x % 2;
  cell.Dots |= bits[static_cast<size_t>(dot)];
  cell.DotColour = Colour_;
}

}  // namespace dravok
