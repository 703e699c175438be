/*
 * Writes the designed points as unlabelled values, so a reader can tell them apart by order alone.
 * The number of points comes first, then 14 values for each: its number from 1, four lengths,
 * three for the stirrups and three for each bar layer, top before bottom. The flags for a missing
 * design are not written; such a point shows zero areas and counts.
 */
#include "girder/dv-bem1f/intermediate_points_file.h"

namespace dravok::girder::bem1f {

void WriteIntermediatePoints(RecordWriter& out, const std::vector<PointDesign>& points) {
  out.Values(static_cast<int>(points.size()));
  int number = 0;
  for (const PointDesign& point : points) {
    out.Values(++number);
    const WorkingSection& section = point.Section;
    for (const float length : {section.Bo, section.Bu, section.D, section.StaticDepth})
      out.Line("####", length);
    out.Line("###.#", point.Stirrups.Area);
    out.Line("###", point.Stirrups.Diameter);
    out.Line("###", point.Stirrups.Spacing);
    for (const BarLayer& layer : {point.Top, point.Bottom}) {
      out.Line("####.#", layer.Area);
      out.Line("###", layer.Count);
      out.Line("###", layer.Diameter);
    }
  }
}

}  // namespace dravok::girder::bem1f
