#include "members/ground/dv-trepp/stair_design.h"

namespace dravok::trepp {
namespace {

constexpr float StripWidth = 100;  // cm

// An end without a size takes that of the other; the sum is 0 or less if neither has one.
float SumOfBothEnds(float bottom, float top) {
  if (bottom <= 0) bottom = top;
  if (top <= 0) top = bottom;
  return bottom + top;
}

// cm: two thirds of a corbel's length, or one third of an end tread.
float LoadDistance(const StairGeometry& geometry) {
  const float corbels = SumOfBothEnds(geometry.Bottom.CorbelLength, geometry.Top.CorbelLength);
  return corbels > 0 ? corbels * 66.6f / 2 : (geometry.Treads.First + geometry.Treads.Last) * 33.3f / 2;
}

// cm
float BearingHeight(const StairGeometry& geometry) {
  const float corbels = SumOfBothEnds(geometry.Bottom.CorbelHeight, geometry.Top.CorbelHeight);
  return (corbels > 0 ? corbels : geometry.Bottom.LandingHeight + geometry.Top.LandingHeight) * 100 / 2;
}

}  // namespace

Corbel SupportCorbel(const StairGeometry& geometry, float support_force) {
  return {
      .Load = 1.15f * support_force,
      .Width = StripWidth,
      .LoadDistance = LoadDistance(geometry),
      .Height = BearingHeight(geometry),
  };
}

StairDesign DesignStair(const StairGeometry& geometry, const StairSlab& slab, const Materials& materials) {
  const StairSpan span = SpanOf(geometry, slab.Thickness);
  const StairForces forces = ForcesOf(span, slab.Loads);
  StairDesign design{geometry, slab, span, forces};

  const SectionDimensions strip{.BottomWidth = StripWidth, .Depth = 100 * slab.Thickness};
  if (forces.Moment != 0) {
    const BendingResult bending = BendingEntry(strip, materials, {.Moment = forces.Moment});
    design.Bending = bending;
    if (!bending.TooThin) design.Meshes = ProposeMeshReinforcement(bending.AS1, bending.AS2);
  }
  if (forces.SupportForce != 0) {
    design.Shear = ShearEntry(StairShearRelease, strip, materials, forces.SupportForce);
  }
  design.CorbelCheck = DesignStrutAndTie(SupportCorbel(geometry, forces.SupportForce), materials);
  return design;
}

}  // namespace dravok::trepp
