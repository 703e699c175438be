#pragma once

#include <string>
#include <string_view>

#include "frame/common/frame_paper.h"
#include "platform/console.h"

namespace dravok::polyf {

struct Monitor {
  std::string_view Name;
  int GraphicsMode = 0;
  // The height of the drawing field against that on a screen of 200 lines.
  double AspectFactor = 1;
};

struct Equipment {
  Monitor Display;
  frame::FramePrinter Printer = frame::FramePrinter::NoName;
  std::string WorkPath;
};

// POLYF reads none of the installation's settings; it asks for them.
Equipment PolygonSetup(Console& console);

}  // namespace dravok::polyf
