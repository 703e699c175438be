/*
 * Designs bending and shear at each row of the force table and turns the required steel into whole
 * bars and stirrup spacings. The diameters are settled beforehand by DiametersOf, so that the
 * points differ in number and spacing rather than in bar size. A row without an admissible design
 * keeps its place in the result, with its flags unset.
 */
#include "girder/dv-bem1f/intermediate_points.h"

#include <algorithm>
#include <cmath>

namespace dravok::girder::bem1f {
namespace {

// Keeps the forces off 0, in kNm and kN.
constexpr float ForceOffset = 0.000005f;

BarLayer LayerFor(float area, int diameter) {
  // Rounds up to whole bars: 13.24 cm² of 16 mm bars at 2.01 cm² is 6.59, hence 7. An exact
  // multiple also gets one more, and an area of 0 still gets one bar.
  const float count = std::floor(area / BarArea(static_cast<float>(diameter)) + 1);
  RequireFinite(count);
  return {area, count, diameter};
}

void AddBars(PointDesign& point, const BendingResult& bending, float section_area) {
  const float minimum = MinimumReinforcement(section_area);
  const float tension = std::max(bending.AS2, minimum);
  // Without calculated compression steel, a fifth of the tension steel less the minimum is taken.
  // Neither side falls below the minimum.
  const float compression = std::max(bending.AS1 > 0 ? bending.AS1 : 0.2f * tension - minimum, minimum);
  const bool is_hogging = bending.Loads.Moment < 0;
  point.HasBars = true;
  point.Top = LayerFor(is_hogging ? tension : compression, point.Top.Diameter);
  point.Bottom = LayerFor(is_hogging ? compression : tension, point.Bottom.Diameter);
}

PointStirrups StirrupsOf(const Stirrups& required, int diameter) {
  const float both_legs = 2 * BarArea(static_cast<float>(diameter));
  const float stirrups_per_metre = required.StirrupArea / both_legs;
  // In cm: 5 cm²/m with two legs of 10 mm (1.57 cm²) is 3.18 stirrups per metre, so 31.4, cut to
  // 31 if the permitted maximum allows it. Rounding down never loses steel.
  const float spacing = 100 / stirrups_per_metre;
  return {required.StirrupArea, diameter, std::floor(std::min(spacing, required.MaxStirrupSpacing))};
}

PointDesign DesignPoint(const GirderJob& job, const Diameters& diameters, const ForcePoint& forces,
                        const SectionBlock& section) {
  const BendingResult bending =
      BendingEntry(section.Dimensions, job.Materials, {forces.Moment + ForceOffset, job.AxialForce});
  const ShearResult shear =
      ShearEntry(Release, section.Dimensions, job.Materials, std::abs(forces.Shear) + ForceOffset);
  // The diameters go in first, because AddBars reads them back from the layers and because they
  // remain where there is no design.
  PointDesign point{
      .Forces = forces,
      .Section = shear.Section,
      .HasStirrups = shear.Stirrups.has_value(),
      .Stirrups = {.Diameter = diameters.Stirrup.value_or(0)},
      .Top = {.Diameter = diameters.Top},
      .Bottom = {.Diameter = diameters.Bottom},
  };
  if (!bending.TooThin) AddBars(point, bending, section.Area);
  if (shear.Stirrups)
    point.Stirrups = StirrupsOf(*shear.Stirrups, diameters.Stirrup.value_or(shear.Stirrups->StirrupDiameter));
  return point;
}

}  // namespace

Diameters DiametersOf(const ChosenBars& bars, const ShearResult& support) {
  // Where no bars were chosen, 28 mm is assumed.
  const BarArrangement thickest{.Diameter = 28};
  Diameters diameters{bars.Top.value_or(thickest).Diameter, bars.Bottom.value_or(thickest).Diameter};
  if (support.Stirrups) diameters.Stirrup = support.Stirrups->StirrupDiameter;
  return diameters;
}

std::vector<PointDesign> DesignIntermediatePoints(const GirderJob& job, const Diameters& diameters) {
  std::vector<PointDesign> points;
  for (const ForcePoint& forces : job.Forces.Points) {
    const bool is_last = points.size() + 1 == job.Forces.Points.size();
    // The last row takes the end section directly, so a position slightly short of the end or a
    // step right there cannot change it.
    const SectionBlock section =
        is_last ? job.LastSection() : SectionAt(job.Girder.Sections, forces.Position);
    points.push_back(DesignPoint(job, diameters, forces, section));
  }
  return points;
}

}  // namespace dravok::girder::bem1f
