/*
 * Checks the screen through what GlyphAt returns: waiting wraps and scrolls, replaced characters
 * and clipped lines. Write sends line ends to NewLine, since Put would make blanks of them, and
 * RowOf trims the row, so an untouched one reads as empty.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace dravok {
namespace {

void Write(Screen& screen, std::string_view text) {
  for (const char32_t character : Decode(text)) character == U'\n' ? screen.NewLine() : screen.Put(character);
}

std::string RowOf(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= ScreenColumns; ++column)
    text += Encode(screen.GlyphAt(row, column).Character);
  return Trim(text);
}

TEST(Screen, WrapsAndScrollsOnlyWhenACharacterNeedsTheRoom) {
  Screen screen;
  Write(screen, "top\n" + Repeat(Repeat("═", 80) + '\n', 23));
  EXPECT_EQ(RowOf(screen, 1), "top");
  EXPECT_EQ(RowOf(screen, 24), Repeat("═", 80));
  // The cursor already waits on row 25. The line end makes it 26, the first x scrolls by two, and
  // the 81st wraps and scrolls once more.
  Write(screen, "\n" + Repeat("x", 81));
  EXPECT_EQ(RowOf(screen, 21), Repeat("═", 80));
  EXPECT_EQ(RowOf(screen, 22), "");
  EXPECT_EQ(RowOf(screen, 24), "x");
  EXPECT_EQ(RowOf(screen, 25), "");
}

TEST(Screen, KeepsControlCharactersFromTheTerminal) {
  Screen screen;
  Write(screen, "a\x1B[2J\x07\u009Bb漢");
  EXPECT_EQ(RowOf(screen, 1), "a [2J ?b?");
}

TEST(Screen, DrawsClippedLinesBehindText) {
  Screen screen;
  screen.DrawLine({0, 0}, {639, 0});
  EXPECT_EQ(RowOf(screen, 1), "") << "text mode";

  screen.SetCanvas({640, 480});
  Write(screen, "M");
  screen.DrawLine({-1e9, 0}, {1e9, 0});
  // Pixel 639 is dot 159, the right half of column 80; pixel 240 is dot 50, in row 13, so row 14
  // is crossed from top to bottom.
  screen.DrawLine({639, 240}, {639, 1e30});
  screen.DrawLine({-10, -10}, {-10, 500});
  EXPECT_EQ(RowOf(screen, 1), "M" + Repeat("⠉", 79));
  EXPECT_EQ(RowOf(screen, 12), "");
  EXPECT_EQ(RowOf(screen, 14), "⢸");
  screen.Clear();
  EXPECT_EQ(RowOf(screen, 1), "");
}

}  // namespace
}  // namespace dravok
