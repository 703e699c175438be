/*
 * Sets the base's friction against the thrust, and turns the resultant into an eccentricity and,
 * while that is within the allowable, into soil stresses.
 */
#include "members/ground/dv-wink/stability.h"

#include <cmath>

#include "platform/error.h"

namespace dravok::wink {

std::optional<float> SlidingSafety(const Force& force, const Soil& soil) {
  if (force.Horizontal == 0) return std::nullopt;
  const float safety = std::tan(Radians(soil.FrictionAngle)) * force.Vertical / force.Horizontal;
  RequireFinite(safety);
  return safety;
}

BaseCheck BaseEccentricity(const Force& force, float base_width, float allowable) {
  if (force.Vertical <= 0) return {.Allowable = allowable};
  // The side is dropped here: 200 kN/m with -50 kNm/m gives 0.25 m, just as +50 would.
  const float eccentricity = std::abs(force.Moment / force.Vertical);
  RequireFinite(force.Vertical, eccentricity);
  if (eccentricity > allowable) return {eccentricity, allowable};

  const ground::ContactStress stress = ground::ContactStressOf(force.Vertical, eccentricity, {base_width});
  RequireFinite(stress.Largest);
  return {eccentricity, allowable, stress};
}

}  // namespace dravok::wink
