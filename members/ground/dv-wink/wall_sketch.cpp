/*
 * Draws the retaining wall as text in two ways: a fixed picture that names its dimensions, loads
 * and sections, and a cross-section filled with the figures of a calculated wall. The fixed
 * picture comes from one table, which screen and paper share with different indents and mark
 * columns. The cross-section is put together from a stem and one of two bases, whose first rows
 * carry on the stem's vertical strokes, so the pieces must keep their order and their columns.
 */
#include "members/ground/dv-wink/wall_sketch.h"

#include <algorithm>

#include "members/ground/base-slab/slab_report.h"
#include "platform/text.h"

namespace dravok::wink {
namespace {

struct SketchRow {
  std::string_view Drawing;
  std::string_view HeightMark;  // at the right margin
};

constexpr SketchRow SystemSketch[] = {
    {"                                 V"},
    {"                               !"},
    {"SYSTEM                   M   * ! *"},
    {"                           *   V   *       p oben"},
    {"                     H  <-------  ====v===v===v===v===v==="},
    {"                               () ------------------------", "__"},
    {"                               ()"},
    {"                               ()"},
    {"        vorne                  ()           hinten"},
    {"                               ()", "h3"},
    {"                   p unten     ()"},
    {"               ===v===v===v====()"},
    {"               ----------------()", "__"},
    {"                               ()"},
    {"                               ()", "h2"},
    {"                           1__ () __1"},
    {"                             ! () !", "__"},
    {"                      ()()()()()()()()()()()()()()", "__ h1"},
    {"                           2 !    ! 3"},
    {""},
    {"                      +-  b1 -+b2+--     b3    --+"},
};

// Drawing and mark are written separately, so that the marks line up at `mark_column` however long
// the drawing is. The closing Line also ends rows without a mark, and it turns the row that has
// neither into an empty line.
void WriteSystemSketch(TextOut& out, int indent, int mark_column) {
  for (const SketchRow& row : SystemSketch) {
    if (!row.Drawing.empty()) out.Write(Blanks(indent) + std::string(row.Drawing));
    if (!row.HeightMark.empty()) out.Tab(mark_column);
    out.Line(row.HeightMark);
  }
}

void WriteStem(TextOut& out, const WallResult& result) {
  // This row serves both as plain wall and as the start of the rows with figures, which keeps the
  // strokes in the same columns.
  const std::string_view stem = "                 ║ ║   ║ ║";
  out.Line("                ###.## m", result.Input.Shape.B2);
  out.Line("                 ╔═══════╗==============");
  out.Line("                 ║ ╔═══╗ ║                  Winkelstützwand");
  out.Line(stem);
  out.Line("{}                      Höhe =###.## m", stem, result.Input.Shape.Hg);
  // The number of rows is fixed, so the sketch is not to scale; only the printed figures follow
  // the input.
  for (int i = 0; i < 10; ++i) out.Line(stem);
  out.Line("    =============║ ║   ║ ║");
  out.Line(stem);
  out.Line("{} erf. as =###.## cm2/m", stem, result.Stem.Steel.Area);
  out.Line(stem);
}

void WriteBaseWithToe(TextOut& out, const WallShape& shape) {
  out.Line("          ╔══════╝ ║   ║ ╚════════════════════╗");
  out.Line("          ║ ╔══════║═══║════════════════════╗ ║");
  out.Line("          ║ ║      ║   ║                    ║ ║###.## m", shape.H1);
  out.Line("          ║ ╚══════╚═══╝════════════════════╝ ║");
  out.Line("          ╚═══════════════════════════════════╝");
  out.Line("         ###.## m            ###.## m", shape.B1, shape.B3);
}

void WriteBaseWithoutToe(TextOut& out, const WallShape& shape) {
  out.Line("                 ║ ║   ║ ╚════════════════════╗");
  out.Line("                 ║ ║═══║════════════════════╗ ║");
  out.Line("                 ║ ║   ║                    ║ ║###.## m", shape.H1);
  out.Line("                 ║ ╚═══╝════════════════════╝ ║");
  out.Line("                 ╚════════════════════════════╝");
  out.Line("                              ###.## m", shape.B3);
}

}  // namespace

void ShowSystemSketch(Console& console) {
  console.Clear();
  WriteSystemSketch(console, 4, 67);
  // Going back to row 1 puts the title beside the top of the sketch, whose first rows are empty on
  // the left. Without it the title would come below the last row.
  console.Locate(1);
  console.Underlined("WINKELSTÜTZWAND", "=");
}

void PrintSystemSketch(TextOut& out) {
  WriteSystemSketch(out, 0, 62);
}

void WriteReinforcementSketch(TextOut& out, const WallResult& result) {
  const WallShape& shape = result.Input.Shape;
  out.EmptyLines(3);
  WriteStem(out, result);
  // B1 = 0.7 draws the toe with its length, while B1 = 0 lets the front of the stem run straight
  // down to the underside of the base.
  shape.B1 > 0 ? WriteBaseWithToe(out, shape) : WriteBaseWithoutToe(out, shape);
  out.Line();
  // Toe and heel share one figure, the larger of the two areas: 3.20 and 6.82 print 6.82.
  out.Line("                    erf. as =###.## cm2/m",
           std::max(result.Toe.Steel.Area, result.Heel.Steel.Area));
  out.Line();
}

}  // namespace dravok::wink
