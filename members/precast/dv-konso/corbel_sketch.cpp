/*
 * Draws the corbel with its four input labels, once empty for the geometry page and once with the
 * values filled in for paper. Both versions come from the same table of lines, so a change to the
 * drawing moves the input fields as well as the printed values. The order of the labels ties the
 * table to the value list, and their rows tie it to the geometry dialogue.
 */
#include "members/precast/dv-konso/corbel_sketch.h"

#include <algorithm>
#include <array>

namespace dravok::konso {
namespace {

// With two title lines above it, the second, fourth, sixth and eighth entries land on screen rows
// 4, 6, 8 and 10, where the dialogue asks. Inserting or removing an entry above them means
// changing those rows too. The equals signs stand in column 62, clear of the input from column 65.
// Only lines that take a value may end in '='.
constexpr auto Sketch = std::to_array<std::string_view>({
    "                    +-----+                                        ",
    "                   []     !             Belastung     [kn] F =",
    "                   []     !  F                                     ",
    "                   []     !             Konsol-Breite [cm] B =",
    "                   []     V                                        ",
    "                   [][][][][][][]  -+   Abstand       [cm] A =",
    "   Schlaufen         * *  * *  []   !                              ",
    "  **************************** []   !   Konsol-Höhe   [cm] H =",
    "  **************************** []   !                              ",
    "                     * *  * *  []                                  ",
    "       Zwischenbügel * *  * *  []   H                              ",
    "                     * *  * *  []                                  ",
    "  **************************** []   !                              ",
    "                     * *  * *  []   !                              ",
    "                   [][][][][][][]  -+                              ",
    "                   []                                              ",
    "                   []                                              ",
    "                   []                                              ",
    "                   []                                              ",
});

// A printer set to the German character set has umlauts in place of the square brackets.
std::string WithRoundBrackets(std::string_view line) {
  std::string text(line);
  // One character for one keeps the columns of the drawing in place.
  std::replace(text.begin(), text.end(), '[', '(');
  std::replace(text.begin(), text.end(), ']', ')');
  return text;
}

}  // namespace

void WriteInputSketch(TextOut& out) {
  out.Line("   E I N G A B E");
  out.Line("   =============       A                                           ");
  for (const std::string_view line : Sketch) out.Line(line);
}

void WriteSystemSketch(TextOut& out, const Corbel& corbel) {
  // Same order as the labels from top to bottom: F, B, A, H.
  const std::array values{corbel.Load, corbel.Width, corbel.LoadDistance, corbel.Height};
  size_t written = 0;
  out.Line("   S Y S T E M ");
  out.Line("   ===========         A                                           ");
  for (const std::string_view line : Sketch) {
    out.Write(WithRoundBrackets(line));
    // The values are handed out by position, not by label. at() throws if a fifth line should end
    // in '=', instead of reading past the array.
    if (line.ends_with('=')) out.Write(" {}", values.at(written++));
    out.Line();
  }
}

}  // namespace dravok::konso
