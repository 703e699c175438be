// A cross-section and its file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/common/heading.h"
#include "rcdesign/polygon.h"

namespace dravok::polyf {

inline constexpr int FewestVertices = 3;

struct PolygonProject {
  frame::FrameHeading Heading;
  // Their order is the outline, in any one unit.
  std::vector<Vertex<double>> Vertices;
  // As many as there are vertices, each from a vertex number to another. Only the drawing follows them.
  std::vector<std::array<int, 2>> Edges;
};

// `stem` is the working path and the project name. The reader throws for a file that is missing, short,
// damaged or a frame's.
PolygonProject ReadPolygonFile(const std::string& stem);
void WritePolygonFile(const std::string& stem, const PolygonProject& project);

}  // namespace dravok::polyf
