/*
 * Stores the internal forces along the girder and reads them back. Both formats begin with the
 * same six summary values. The file for the design then has one row per point and no count, while
 * the CAD file gives the count and then all positions, all moments and all shears.
 */
#include "girder/force_files.h"

#include <cmath>

namespace dravok::girder {
namespace {

constexpr size_t MostPoints = 100;

void WriteSummary(RecordWriter& out, const SectionForces& forces) {
  // The order must stay that of ReadSectionForces, which tells the values apart by position alone.
  for (const float value : {forces.A.Moment, forces.A.Shear, forces.B.Moment, forces.B.Shear,
                            forces.LargestMoment, forces.LargestMomentPosition}) {
    out.Line("######.####", value);
  }
}

// The forces of an earlier, shorter span still end with those of their support B.
bool EndsAtSupportB(const SectionForces& forces, float span) {
  const ForcePoint& last = forces.Points.back();
  // For a span of 20 m a last point beyond 19.99 counts as the end. Otherwise the last row must
  // match support B exactly, which works because both are written with four decimals; the
  // support's shear has no sign.
  return last.Position > span - 0.01f ||
         (last.Moment == forces.B.Moment && std::abs(last.Shear) == forces.B.Shear);
}

}  // namespace

SectionForces ReadSectionForces(RecordReader in, float span) {
  SectionForces forces;
  in.Read(forces.A.Moment, forces.A.Shear, forces.B.Moment, forces.B.Shear, forces.LargestMoment,
          forces.LargestMomentPosition);
  in.Require(forces.A.Shear >= 0 && forces.B.Shear >= 0 && forces.LargestMoment >= 0);
  while (!in.AtEnd()) {
    ForcePoint& point = forces.Points.emplace_back();
    in.Read(point.Position, point.Moment, point.Shear);
  }
  // The size is tested first, because EndsAtSupportB takes the last point and there is none in an
  // empty list.
  in.Require(forces.Points.size() >= 2 && forces.Points.size() <= MostPoints && EndsAtSupportB(forces, span));
  return forces;
}

void WriteSectionForces(RecordWriter& out, const SectionForces& forces) {
  WriteSummary(out, forces);
  for (const ForcePoint& point : forces.Points)
    out.Line("###########.####~##########.####~##########.####", point.Position, point.Moment, point.Shear);
}

void WriteCadDiagram(RecordWriter& out, const SectionForces& forces) {
  WriteSummary(out, forces);
  out.Values(static_cast<int>(forces.Points.size()));
  for (const ForcePoint& point : forces.Points) out.Line("###########.####", point.Position);
  for (const ForcePoint& point : forces.Points) out.Line("##########.####", point.Moment);
  for (const ForcePoint& point : forces.Points) out.Line("##########.####", point.Shear);
}

}  // namespace dravok::girder
