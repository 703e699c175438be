/*
 * Computes moment and shear at evenly spaced points of a single-span girder by superposition. The
 * end moments at fixed supports are found first; each point then adds the simple beam's forces
 * from every load to the straight line between those moments. The table rows, the support forces
 * and the largest field moment are picked from the finished points.
 */
#include "girder/dv-einft/force_lines.h"

#include <algorithm>
#include <cmath>

#include "girder/dv-einft/load_effects.h"
#include "platform/number_form.h"

namespace dravok::girder::einft {
namespace {

constexpr int PointsPerRow = 10;

// The share of the largest moment within which two moments differ by rounding alone.
constexpr float MomentNoise = 2e-6f;

// Releasing a fixed end carries half of its moment over to the other.
EndMoments SupportMoments(const LoadedGirder& girder) {
  EndMoments fixed;
  for (const Load& load : girder.Loads) {
    const EndMoments moments = FixedEndMoments(load, girder.EffectiveSpan);
    fixed.A += moments.A;
    fixed.B += moments.B;
  }
  const bool left_is_fixed = girder.LeftSupport == Support::Fixed;
  const bool right_is_fixed = girder.RightSupport == Support::Fixed;
  if (left_is_fixed && right_is_fixed) return fixed;
  // A uniform load of 10 on 10 m gives -83.3 at both ends if both are fixed; with the left end
  // alone fixed it becomes -83.3 - 41.7 = -125.
  return {left_is_fixed ? fixed.A + fixed.B / 2 : 0, right_is_fixed ? fixed.A / 2 + fixed.B : 0};
}

ForcePoint ForcesAt(const LoadedGirder& girder, EndMoments ends, float share_of_span) {
  const float span = girder.EffectiveSpan;
  ForcePoint point{span * share_of_span, ends.A + (ends.B - ends.A) * share_of_span,
                   (ends.B - ends.A) / span};
  for (const Load& load : girder.Loads) {
    const InternalForces forces = SimpleBeamForces(load, span, point.Position);
    point.Moment += forces.Moment;
    point.Shear += forces.Shear;
  }
  // Overflow has to stop here, as infinite or undefined values would spoil the later search for
  // the largest moment.
  RequireFinite(point.Moment, point.Shear);
  return point;
}

// Of equal moments the last one counts. A girder without a sagging moment has 0 at its start.
ForcePoint LargestFieldMoment(const std::vector<ForcePoint>& points) {
  const float noise = MomentNoise * LargestMagnitude(points, &ForcePoint::Moment);
  const float peak = std::ranges::max(points, {}, &ForcePoint::Moment).Moment;
  if (peak <= noise) return {};
  // Searching from the back finds the last of near-equal peaks: 33 kN at 2.3 m and at 7.7 m give
  // 75.9 at both places, and 7.7 m is reported.
  return *std::find_if(points.rbegin(), points.rend(),
                       [&](const ForcePoint& point) { return point.Moment >= peak - noise; });
}

SectionForces TableOf(const std::vector<ForcePoint>& points) {
  const auto at_support = [](const ForcePoint& point) {
    return SupportForces{point.Moment, std::abs(point.Shear)};
  };
  const ForcePoint largest = LargestFieldMoment(points);
  SectionForces table{at_support(points.front()), at_support(points.back()), largest.Moment,
                      largest.Position};
  // The steps are a multiple of ten, so the last row falls on the right support: 7.4 m gives 70
  // steps, 71 points and 8 rows.
  for (size_t i = 0; i < points.size(); i += PointsPerRow) table.Points.push_back(points[i]);
  return table;
}

}  // namespace

bool IsComputableSpan(float span) {
  // Below 0.5 m the span would round to 0 steps, and the shares would divide by zero. Below 45.5 m
  // it rounds to 45 at most, which keeps the table within 46 rows.
  return span >= 0.5f && span < 45.5f;
}

ForceLines ComputeSectionForces(const LoadedGirder& girder) {
  const EndMoments ends = SupportMoments(girder);
  const int steps = PointsPerRow * RoundToInt(girder.EffectiveSpan);
  ForceLines lines;
  for (int step = 0; step <= steps; ++step)
    lines.Points.push_back(ForcesAt(girder, ends, static_cast<float>(step) / static_cast<float>(steps)));
  lines.Table = TableOf(lines.Points);
  return lines;
}

float LargestMagnitude(const std::vector<ForcePoint>& points, float ForcePoint::*force) {
  float largest = 0;
  for (const ForcePoint& point : points) largest = std::max(largest, std::abs(point.*force));
  return largest;
}

}  // namespace dravok::girder::einft
