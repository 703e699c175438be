#include "members/precast/dv-lager/bearing_search.h"

#include <cmath>

#include "platform/error.h"

namespace dravok::lager {
namespace {

constexpr float SizeStep = 5;  // mm

// Enough for a side of 100 m; it ends the search on a support of absurd size.
constexpr int MostPasses = 20000;

std::optional<Bearing> Grow(const BearingTask& task, BearingSize size, float length_step) {
  for (int pass = 0; pass < MostPasses; ++pass) {
    const float stress = AllowableStress(task, size);
    const float force = stress * size.BearingWidth * size.BearingLength / 1000;
    RequireFinite(force);
    if (force >= task.VerticalLoad)
      return Bearing{size,       stress, force, 100 * task.VerticalLoad / force, RatedRotationClass(task),
                     length_step};

    const bool width_grows = size.BearingWidth <= task.MaxBearingWidth;
    const bool length_grows = size.BearingLength <= task.MaxBearingLength && length_step > 0;
    if (!width_grows && !length_grows) break;
    if (width_grows) size.BearingWidth += SizeStep;
    if (length_grows) size.BearingLength += SizeStep * length_step;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Bearing> SearchBearing(const BearingTask& task) {
  const float length_step = std::floor(task.MaxBearingLength / task.MaxBearingWidth + 0.49f);
  return SearchBearingFrom(task, {SmallestBearingSide, SmallestBearingSide}, length_step);
}

std::optional<Bearing> SearchBearingFrom(const BearingTask& task, BearingSize start, float length_step) {
  const std::optional<Bearing> bearing = Grow(task, start, length_step);
  // On a wide, short support only the width has grown so far; a longer bearing may still fit.
  return !bearing && length_step == 0 ? Grow(task, start, 1) : bearing;
}

bool IsChoosableSide(float side, float max_side) {
  // Not 1.1 × max_side: 1.1 has no exact float, and the limit itself must pass.
  return side >= SmallestBearingSide && side <= max_side + max_side / 10;
}

}  // namespace dravok::lager
