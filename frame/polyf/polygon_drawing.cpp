#include "frame/polyf/polygon_drawing.h"

#include "frame/common/drawing.h"
#include "frame/common/prompts.h"

namespace dravok::polyf {

using namespace frame;

void DrawPolygon(Console& console, const PolygonProject& project, const Monitor& monitor) {
  std::vector<Vertex<double>> ends;
  for (const auto [start, end] : project.Edges) {
    ends.insert(ends.end(), {project.Vertices[start - 1], project.Vertices[end - 1]});
  }
  const double aspect = monitor.AspectFactor;
  const DrawingScale scale(ends, {550, 135 * aspect}, {30, 45 * aspect});

  BeginDrawing(console, monitor.GraphicsMode, "Querschnitt");
  for (size_t i = 0; i < ends.size(); i += 2) {
    const Point start = scale.PixelOf(ends[i]);
    console.DrawLine(start, scale.PixelOf(ends[i + 1]));
    // The digits alone, behind the place of the sign: a blank would rub out the line below it.
    console.WriteAt(NearestWhole(start.Y / (180 * aspect) * 23), NearestWhole(start.X / 580 * 75) + 1,
                    std::to_string(i / 2 + 1));
  }
  LeaveDrawing(console);
}

}  // namespace dravok::polyf
