/*
 * Maps the vertices of a drawing to screen pixels, and opens and closes the picture. DrawingScale
 * derives one scale from the bounding box of the points, and PixelOf applies it.
 */
#include "frame/common/drawing.h"

#include <algorithm>
#include <cmath>

#include "frame/common/prompts.h"
#include "toolbox/screen_mode_file.h"

namespace dravok::frame {

DrawingScale::DrawingScale(const std::vector<Vertex<double>>& points, Point field, Point margin)
    : TopLeft_(points.front()), Margin_(margin) {
  Vertex<double> bottom_right = TopLeft_;
  for (const auto [y, z] : points) {
    TopLeft_ = {std::min(TopLeft_.Y, y), std::max(TopLeft_.Z, z)};
    bottom_right = {std::max(bottom_right.Y, y), std::min(bottom_right.Z, z)};
  }
  // Avoids a division by zero when the points share a coordinate. A field of 400 by 200 with
  // extents of 8 by 5 gives min(50, 40) = 40.
  const auto scale = [](double pixels, double extent) { return extent == 0 ? pixels : pixels / extent; };
  Scale_ = std::min(scale(field.X, bottom_right.Y - TopLeft_.Y), scale(field.Y, TopLeft_.Z - bottom_right.Z));
}

Point DrawingScale::PixelOf(Vertex<double> point) const {
  // Adding 0.5 before floor rounds to the nearest pixel. Z is subtracted from the top, because
  // pixel rows grow downwards.
  return {std::floor((point.Y - TopLeft_.Y) * Scale_ + Margin_.X + 0.5),
          std::floor((TopLeft_.Z - point.Z) * Scale_ + Margin_.Y + 0.5)};
}

void BeginDrawing(Console& console, int mode, std::string_view title) {
  console.Clear();
  console.SwitchMode(mode);
  console.Underlined(title);
}

double LeaveDrawing(Console& console) {
  console.Locate(TextRows);
  const double answer = AskValue(console, "Weiter durch RETURN ...   = ");
  console.Clear();
  console.SwitchMode(ExitScreenMode);
  return answer;
}

}  // namespace dravok::frame
