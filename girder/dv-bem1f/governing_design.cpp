/*
 * Picks the two sections that govern the design and runs the bending design at one and the shear
 * design at the other. The axial force enters the bending design only.
 */
#include "girder/dv-bem1f/governing_design.h"

namespace dravok::girder::bem1f {

GoverningDesign DesignGoverningSections(const GirderJob& job) {
  const SectionForces& forces = job.Forces;
  const SectionBlock field = SectionAt(job.Girder.Sections, forces.LargestMomentPosition);
  // Equal shear forces choose B. Label, section and shear force all follow this one flag, so they
  // cannot come from different ends.
  const bool at_a = forces.A.Shear > forces.B.Shear;
  const SectionBlock& support = at_a ? job.FirstSection() : job.LastSection();
  return {
      .FieldArea = field.Area,
      .Field = BendingEntry(field.Dimensions, job.Materials, {forces.LargestMoment, job.AxialForce}),
      .SupportLabel = at_a ? "A" : "B",
      .Support = ShearEntry(Release, support.Dimensions, job.Materials, (at_a ? forces.A : forces.B).Shear),
  };
}

}  // namespace dravok::girder::bem1f
