/*
 * Checks typed answers one by one and turns them into the values of a BearingTask; an empty
 * optional refuses the answer, and no state is shared.
 */
#include "members/precast/dv-lager/bearing_input.h"

#include <algorithm>
#include <array>

namespace dravok::lager {
namespace {

constexpr float Overhang = 30;  // mm, on each side of the bearing

// No class reaches this many radians, so larger angles can only be degrees.
constexpr float UnitDivide = 0.099f;

struct RotationBound {
  float Radians;
  float Degrees;
};

constexpr std::array<RotationBound, 4> RotationBounds{{
    {0, 0},
    {0.01f, 0.573f},
    {0.025f, 1.432f},
    {0.05f, 2.865f},
}};

}  // namespace

std::optional<Series> SeriesOf(float bearing_type) {
  if (bearing_type == 1) return Series::Typ610;
  if (bearing_type == 2) return Series::VeramToluk;
  return std::nullopt;
}

std::optional<int> BearingThicknessOf(float thickness_choice) {
  for (const float code : {1.0f, 2.0f, 3.0f, 4.0f}) {
    if (thickness_choice == code || thickness_choice == 5 * code) return static_cast<int>(5 * code);
  }
  return std::nullopt;
}

std::optional<float> RotationClassOf(float angle) {
  if (angle < 0) return std::nullopt;
  for (const RotationBound& bound : RotationBounds) {
    // The unit is settled by size alone: 0.5 is above 0.099, so it is compared with 0.573 degrees
    // and gives class 0.01.
    if (angle <= (angle > UnitDivide ? bound.Degrees : bound.Radians)) return bound.Radians;
  }
  return std::nullopt;
}

std::optional<float> MaxBearingSide(float beam, float support) {
  // The smaller of the two counts, in mm and less 30 at each end: 11 cm leaves exactly 50 and
  // passes.
  const float room = 10 * std::min(beam, support) - 2 * Overhang;
  if (room < SmallestBearingSide) return std::nullopt;
  return room;
}

}  // namespace dravok::lager
