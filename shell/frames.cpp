/*
 * Draws, erases and moves the menus' frames by touching border cells alone, so the text inside a
 * frame survives.
 */
#include "shell/frames.h"

#include "platform/text.h"

namespace dravok::shell {
namespace {

constexpr int FrameColour = 3;

}  // namespace

void DrawFrame(Console& console, Box frame) {
  console.SetColour(FrameColour);
  DrawBox(console, frame);
  console.SetColour(NormalColour);
}

void EraseFrame(Console& console, Box frame) {
  const int bottom = frame.Row + frame.Height;
  // Height and Width are distances between opposite borders, so a frame of width 10 covers 11
  // columns.
  for (const int row : {frame.Row, bottom}) console.WriteAt(row, frame.Column, Blanks(frame.Width + 1));
  for (int row = frame.Row + 1; row < bottom; ++row) {
    for (const int column : {frame.Column, frame.Column + frame.Width}) console.WriteAt(row, column, " ");
  }
}

void MoveCursorFrame(Console& console, Box& frame, int row, int column) {
  // The old frame must go before its position is overwritten in the caller's box.
  EraseFrame(console, frame);
  frame.Row = row;
  frame.Column = column;
  DrawFrame(console, frame);
}

}  // namespace dravok::shell
