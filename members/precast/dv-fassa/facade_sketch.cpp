/*
 * Draws a fixed section in characters; the screen and paper variants share the rows and differ in
 * indent, panel symbol and caption.
 */
#include "members/precast/dv-fassa/facade_sketch.h"

#include "platform/text.h"

namespace dravok::fassa {
namespace {

void WriteSketch(TextOut& out, int indent, std::string_view panel, std::string_view caption) {
  const auto row = [&](std::string_view left, std::string_view right) {
    // The panel symbol has to be two characters wide: 18 + 2 + 8 gives the 28 columns by which the
    // first line is indented, so its dash sits above the upper mark.
    out.Line("{}{}{}{}", Blanks(indent), PadRight(left, 18), panel, PadRight(right, 22));
  };
  out.Line(Blanks(indent + 28) + "____          ");
  row("", "___(2)  ____ H1");
  row("", "  /");
  row("", " /(1)        H2");
  row("", "/       ____");
  row("WD ==>", "");
  row("", "");
  row("", "");
  row("WS <==", "             H3");
  row("", "");
  row("", "");
  row("", Blanks(17) + std::string(caption));
  row("", "==      ____");
  row("", "        ____ H4");
  out.Line(Blanks(indent + 18) + "(3)  ");
}

}  // namespace

void WriteScreenSketch(TextOut& out) {
  WriteSketch(out, 12, "[]", "");
}

void WritePaperSketch(TextOut& out, std::string_view caption) {
  WriteSketch(out, 16, "()", caption);
}

}  // namespace dravok::fassa
