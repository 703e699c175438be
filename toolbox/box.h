#pragma once

#include "platform/console.h"

namespace dravok {

// Height and width are the distances between the edges: a box covers one row and one column more.
struct Box {
  int Row = 1;
  int Column = 1;
  int Height = 0;
  int Width = 0;
};

// A double line in the current colour; what is inside stays. The cursor ends below the box.
void DrawBox(Console& console, Box box);

}  // namespace dravok
