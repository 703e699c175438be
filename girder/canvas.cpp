/*
 * Gives drawings a usable size: the stored resolution if both sides are positive, otherwise that
 * of the screen-mode table.
 */
#include "girder/canvas.h"

namespace dravok::girder {

Point CanvasSize(const ScreenModeRecord& display) {
  const bool is_usable = display.Resolution.Width > 0 && display.Resolution.Height > 0;
  const auto [width, height] =
      is_usable ? display.Resolution : ScreenModeTable(display.ScreenMode).Resolution;
  return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace dravok::girder
