/*
 * Draws the moment and shear lines of the girder over a common axis. Places and heights are shares
 * of the canvas size, so the picture follows the display in use. The axis takes its marks from the
 * table rows, while the curves run through the finer points.
 */
#include "girder/dv-einft/force_diagrams.h"

#include <cmath>

#include "girder/canvas.h"

namespace dravok::girder::einft {
namespace {

// The pixel column of one of `count` evenly spaced places from support to support.
double ColumnOf(size_t place, size_t count, Point size) {
  // The span fills the middle 80 %: of 11 places the sixth lies at 0.1 + 0.8 · 5 / 10 = 0.5 of the
  // width. The count must be at least 2, or this divides by zero.
  return (0.1 + 0.8 * static_cast<double>(place) / static_cast<double>(count - 1)) * size.X;
}

void DrawAxis(Console& console, Point size, size_t marks) {
  const double axis = 0.5 * size.Y;
  for (size_t mark = 0; mark < marks; ++mark) {
    const double x = ColumnOf(mark, marks, size);
    console.DrawLine({x, 0.95 * axis}, {x, 1.05 * axis});
  }
  for (const double x : {0.1 * size.X, 0.9 * size.X}) console.DrawLine({x, 0.1 * size.Y}, {x, 0.9 * size.Y});
  console.DrawLine({0.1 * size.X, axis}, {0.9 * size.X, axis});
}

void DrawForceLine(Console& console, Point size, const std::vector<ForcePoint>& points,
                   float ForcePoint::*force) {
  const float largest = LargestMagnitude(points, force);
  const auto pixel = [&](size_t i) {
    // A line of zeros lies flat on the axis instead of dividing by zero.
    const auto share = static_cast<double>(largest > 0 ? points[i].*force / largest : 0);
    // Adding moves positive values down the screen; the largest magnitude ends 0.4 of the height
    // from the axis.
    return Point{ColumnOf(i, points.size(), size), 0.5 * size.Y + std::floor(share * 0.4 * size.Y)};
  };
  for (size_t i = 1; i < points.size(); ++i) console.DrawLine(pixel(i - 1), pixel(i));
}

}  // namespace

void DrawDiagrams(Session& session, const ForceLines& lines) {
  session.ClearToScreenMode();
  Console& console = session.Screen;
  const Point size = CanvasSize(session.Display);
  console.Use(Role::Result);
  console.LineAt(1, 20, "Graphische Darstellung der Zustandslinien");
  console.Use(Role::Normal);
  DrawAxis(console, size, lines.Table.Points.size());
  console.Use(Role::Title);
  DrawForceLine(console, size, lines.Points, &ForcePoint::Moment);
  console.Use(Role::Prompt);
  DrawForceLine(console, size, lines.Points, &ForcePoint::Shear);
  console.Use(Role::Normal);
}

}  // namespace dravok::girder::einft
