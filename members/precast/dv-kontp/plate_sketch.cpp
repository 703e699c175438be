/*
 * Draws the plate as a text frame with a mark for each bolt, for viewing on the screen or for a
 * hardcopy. Both ways share DrawPlate and differ in the SketchFormat they hand it. The plate's
 * shape picks one of three frame widths, and MarkPlaces spreads the bolts evenly within the frame
 * whatever their real distances are.
 */
#include "members/precast/dv-kontp/plate_sketch.h"

#include <algorithm>
#include <vector>

#include "members/precast/dv-kontp/connection_design.h"
#include "platform/number_form.h"
#include "toolbox/box.h"
#include "toolbox/prompts.h"

namespace dravok::kontp {
namespace {

// In character rows and columns, not millimetres. The height is fixed; only the width follows the
// plate's shape.
struct SketchFormat {
  int Row;
  int Height;
  int FlatWidth;
  int UprightWidth;
  int SquareWidth;
};

constexpr int SketchColumn = 10;
constexpr SketchFormat ScreenFormat{
    .Row = 2, .Height = 19, .FlatWidth = 60, .UprightWidth = 40, .SquareWidth = 35};
// ShowHardcopySketch writes no heading, so this frame can start at row 1.
constexpr SketchFormat HardcopyFormat{
    .Row = 1, .Height = 21, .FlatWidth = 50, .UprightWidth = 21, .SquareWidth = 32};

// On the screen a plate 300 wide and 200 high gets 60 columns, the reverse 40, and a square one
// 35.
int FrameWidth(const SketchFormat& format, const Connection& connection) {
  if (connection.PlateWidth == connection.PlateHeight) return format.SquareWidth;
  return connection.PlateWidth > connection.PlateHeight ? format.FlatWidth : format.UprightWidth;
}

// The rows or columns in the middle of each bolt's equal share of the frame.
std::vector<int> MarkPlaces(int start, int extent, float bolts) {
  // With one more mark than the frame has steps, every place is taken.
  const int count = std::min(TruncateToInt(bolts), extent + 1);
  // Two bolts in 19 rows from row 2 get 9.5 rows each; their middles, 6.75 and 16.25, round to
  // rows 7 and 16.
  const float share = static_cast<float>(extent) / static_cast<float>(count);
  std::vector<int> places;
  places.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    places.push_back(RoundToInt(static_cast<float>(start) + static_cast<float>(i) * share + share / 2));
  return places;
}

void DrawPlate(Console& console, const SketchFormat& format, const Connection& connection) {
  const Box frame{format.Row, SketchColumn, format.Height, FrameWidth(format, connection)};
  const std::vector<int> columns = MarkPlaces(frame.Column, frame.Width, connection.BoltsPerRow);
  for (const int row : MarkPlaces(frame.Row, frame.Height, connection.BoltRows)) {
    for (const int column : columns) console.LineAt(row, column, "∙");
  }
  DrawBox(console, frame);
}

}  // namespace

Page SketchPage(Console& console, const Connection& connection) {
  console.Line("             System - Skizze   Kontakt - Platte    ####.# kg", SteelWeight(connection));
  DrawPlate(console, ScreenFormat, connection);
  WaitForKey(console);
  return Page::Menu;
}

// The closing question holds the picture; its answer is not used.
void ShowHardcopySketch(Console& console, const Connection& connection) {
  console.Clear();
  DrawPlate(console, HardcopyFormat, connection);
  console.AskText(" ");
}

}  // namespace dravok::kontp
