// Sliding, and the eccentricity and soil pressure of the base.
#pragma once

#include <optional>

#include "members/ground/base-slab/contact_stress.h"
#include "members/ground/dv-wink/wall_forces.h"

namespace dravok::wink {

inline constexpr float RequiredSlidingSafety = 1.5f;

// By base friction alone. Nothing if there is no horizontal force to compare it with.
std::optional<float> SlidingSafety(const Force& force, const Soil& soil);

struct BaseCheck {
  // In m, to either side. Nothing if the load does not press the base onto the soil.
  std::optional<float> Eccentricity;
  float Allowable = 0;
  // Nothing if the joint gapes further than is allowed. The largest stress is taken to be at the toe.
  std::optional<ground::ContactStress> Stress;
};

BaseCheck BaseEccentricity(const Force& force, float base_width, float allowable);

}  // namespace dravok::wink
