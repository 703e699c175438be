#include "members/precast/dv-lager/dowel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/error.h"

namespace dravok::lager {
namespace {

// A force that needs no thicker dowel than this (mm) is left to friction.
constexpr float FrictionDiameter = 5;
constexpr std::array<float, 8> DiameterSeries{8, 10, 12, 14, 16, 20, 25, 28};

// Whole millimetres.
float RequiredDiameter(float horizontal_force, const Materials& materials) {
  const float k = 0.38f * std::sqrt(materials.BetaS * materials.Concrete.BetaR / 100);
  const float diameter = std::floor(10 * std::sqrt(1.1f * horizontal_force / k));
  RequireFinite(k, diameter);
  return diameter;
}

// The next multiple of 10 mm that leaves 15 mm of play.
float HoleFor(float dowel_diameter) {
  return 10 * std::floor((dowel_diameter + 24) / 10);
}

}  // namespace

std::optional<Dowel> DesignDowel(float horizontal_force, const Materials& materials) {
  const float required = RequiredDiameter(horizontal_force, materials);
  if (required <= FrictionDiameter) return std::nullopt;
  const auto* listed = std::lower_bound(DiameterSeries.begin(), DiameterSeries.end(), required);
  const float diameter = listed == DiameterSeries.end() ? required : *listed;
  return Dowel{diameter, HoleFor(diameter), materials.Concrete.Grade, materials.BetaS};
}

}  // namespace dravok::lager
