/*
 * Finds the soil stress under an eccentric force and the moments it causes at a face. Both
 * cantilevers use one integral over the loaded stretch, cut off at the contact zone.
 */
#include "members/ground/base-slab/contact_stress.h"

#include <algorithm>

namespace dravok::ground {
namespace {

// Of the stress between two positions in the contact zone; positive if it lies beyond the face.
float MomentAbout(float face, const ContactStress& stress, float from, float to) {
  if (to <= from) return 0;
  const float length = to - from;
  const float first = stress.LineAt(from);
  const float last = stress.LineAt(to);
  // The trapezoid's force times the distance from the face to `from`, plus its moment about
  // `from`.
  return (first + last) / 2 * length * (from - face) + (first + 2 * last) * length * length / 6;
}

}  // namespace

float ContactStress::NearCantileverMoment(float face) const {
  return -MomentAbout(face, *this, 0, std::min(face, ContactLength));
}

float ContactStress::FarCantileverMoment(float face) const {
  return MomentAbout(face, *this, std::max(face, 0.0f), ContactLength);
}

ContactStress ContactStressOf(float force, float eccentricity, BaseArea base) {
  // Below a sixth of the length the whole base bears: 0.25 m on 3 m gives 1.5 and 0.5 times the
  // mean stress.
  if (eccentricity < base.Length / 6) {
    const float share = 6 * eccentricity / base.Length;
    const float area = base.Length * base.Breadth;
    return {(1 + share) * force / area, (1 - share) * force / area, base.Length};
  }
  const float contact_length = 3 * (base.Length / 2 - eccentricity);
  return {2 * force / (contact_length * base.Breadth), 0, contact_length};
}

}  // namespace dravok::ground
