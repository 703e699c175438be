/*
 * Draws a frame from top to bottom, writing the ends and edges of each row and leaving the inside
 * alone.
 */
#include "toolbox/box.h"

#include "platform/text.h"

namespace dravok {

void DrawBox(Console& console, Box box) {
  const int right = box.Column + box.Width;
  const auto draw_row = [&](int row, std::string_view left_end, std::string_view edge,
                            std::string_view right_end) {
    // With Width 10 at column 1 the ends stand in columns 1 and 11 with nine edge characters
    // between them. For the side rows edge is empty, so the inside is not overwritten.
    console.WriteAt(row, box.Column, "{}{}", left_end, Repeat(edge, box.Width - 1));
    console.LineAt(row, right, right_end);
  };
  draw_row(box.Row, "╔", "═", "╗");
  for (int i = 1; i < box.Height; ++i) draw_row(box.Row + i, "║", "", "║");
  draw_row(box.Row + box.Height, "╚", "═", "╝");
}

}  // namespace dravok
