// What the drawings of a frame and of a polygon share.
#pragma once

#include <string_view>
#include <vector>

#include "platform/console.h"
#include "rcdesign/polygon.h"

namespace dravok::frame {

// Fits points into a field of the screen, from its top left corner and with one scale for both axes.
class DrawingScale {
 public:
  // There is at least one point; the field and its margins are in pixels.
  DrawingScale(const std::vector<Vertex<double>>& points, Point field, Point margin);

  double PixelsPerUnit() const { return Scale_; }
  Point PixelOf(Vertex<double> point) const;

 private:
  Vertex<double> TopLeft_;
  Point Margin_;
  double Scale_;
};

// Where the mode cannot be shown, the picture is its title alone.
void BeginDrawing(Console& console, int mode, std::string_view title);
// Waits for Return, goes back to the text screen and gives the number that was typed.
double LeaveDrawing(Console& console);

}  // namespace dravok::frame
