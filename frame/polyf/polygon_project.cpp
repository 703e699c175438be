/*
 * Reads and writes a cross-section as one record: heading lines, vertex count, numbered vertices,
 * edge count, then pairs of vertex numbers. Both functions must keep this order, because the
 * reader takes the values by position.
 */
#include "frame/polyf/polygon_project.h"

#include "frame/common/project_files.h"

namespace dravok::polyf {

using namespace frame;

PolygonProject ReadPolygonFile(const std::string& stem) {
  RecordReader in = OpenRecord(FullFileName(stem, SystemExtension));
  PolygonProject project{.Heading = {.Lines = ReadHeaderLines(in)}};
  const int count = ReadNumberIn(in, FewestVertices, LargestCount);
  project.Vertices.resize(count);
  int number = 0;
  // The stored number is only stepped over; the position in the file decides which vertex it is.
  for (Vertex<double>& vertex : project.Vertices) in.Read(number, vertex.Y, vertex.Z);
  // Both limits are the vertex count, so 5 vertices demand exactly 5 edges.
  project.Edges.resize(ReadNumberIn(in, count, count));
  for (std::array<int, 2>& edge : project.Edges) {
    for (int& vertex : edge) vertex = ReadNumberIn(in, 1, count);
  }
  // Values left over after the last edge make the file unacceptable too.
  in.Require(in.AtEnd());
  return project;
}

void WritePolygonFile(const std::string& stem, const PolygonProject& project) {
  SaveRecord(FullFileName(stem, SystemExtension), [&](RecordWriter& out) {
    WriteHeaderLines(out, project.Heading.Lines);
    out.Values(Count(project.Vertices));
    int number = 0;
    for (const auto [y, z] : project.Vertices) out.Line("{}{}{}", ++number, y, z);
    out.Values(Count(project.Edges));
    for (const auto [start, end] : project.Edges) out.Values(start, end);
  });
}

}  // namespace dravok::polyf
