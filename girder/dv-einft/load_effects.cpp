/*
 * Gives the effect of a single load on a beam: end moments for fixed ends, and moment and shear at
 * a position x for hinged ends. Both entry points choose a closed formula by load type, and P2 is
 * a position, a ramp length or a second intensity accordingly. The formulas divide by the span, so
 * it must not be zero. PositionFits and WidthFits are the matching checks on the input.
 */
#include "girder/dv-einft/load_effects.h"

#include <algorithm>

#include "girder/span.h"

namespace dravok::girder::einft {
namespace {

// A position within the tolerance of the load counts as left of it, so rounding cannot move a
// section across the jump.
bool IsLeftOf(float x, float position) {
  return x <= position + LengthTolerance;
}

InternalForces UnderPointLoad(float force, float position, float l, float x) {
  // A load on support B counts in the shear force there, as one on support A does at A.
  if (x < l && IsLeftOf(x, position)) {
    const float shear = force * (l - position) / l;
    return {shear * x, shear};
  }
  const float shear = -force * position / l;
  return {-shear * (l - x), shear};
}

InternalForces UnderMoment(float moment, float position, float l, float x) {
  // The moment diagram jumps by the full moment at its position: 10 kNm at 4 m of a 10 m span
  // gives -4 just left of it and +6 just right.
  const float shear = -moment / l;
  return {IsLeftOf(x, position) ? shear * x : -shear * (l - x), shear};
}

InternalForces UnderPartialLoad(float q, float centre, float width, float l, float x) {
  const float start = centre - width / 2;
  // Past its end the load acts like its resultant at the centre. The limit l keeps support B in
  // this branch even if the load ends slightly beyond it.
  if (x >= std::min(centre + width / 2, l)) return UnderPointLoad(q * width, centre, l, x);
  const float reaction = q * width * (l - centre) / l;
  // Rounded own-weight records may begin a little before the support.
  const float loaded = x > 0 ? std::max(x - start, 0.0f) : 0;
  return {reaction * x - q * loaded * loaded / 2, reaction - q * loaded};
}

InternalForces UnderLinearLoad(float left, float right, float l, float x) {
  const float rise = right - left;
  const float reaction = left * l / 2 + rise * l / 6;
  return {x * (l - x) * (left / 2 + rise * (l + x) / (6 * l)), reaction - left * x - rise * x * x / (2 * l)};
}

InternalForces UnderTrapezoid(float q, float a, float l, float x) {
  const float from_end = std::min(x, l - x);
  // The load rises over a length a at each end. With a = 0 this branch takes the whole span, so
  // the divisions by a below are not reached.
  if (from_end >= a) return {(x * l - x * x - a * a / 3) * q / 2, (l - 2 * x) * q / 2};
  const float shear = (l - a - from_end * from_end / a) * q / 2;
  return {(l - a - from_end * from_end / (3 * a)) * q * from_end / 2, x <= l / 2 ? shear : -shear};
}

}  // namespace

EndMoments FixedEndMoments(const Load& load, float span) {
  const auto [type, p1, p2, p3] = load;
  const float l = span;
  // These ratios mean something only where P2 is a position or a ramp length; the uniform and
  // linear cases leave them unused.
  const float alpha = p2 / l;
  const float beta = (l - p2) / l;
  switch (type) {
    case LoadType::Point: return {-p1 * l * alpha * beta * beta, -p1 * l * alpha * alpha * beta};
    case LoadType::Uniform: return {-p1 * l * l / 12, -p1 * l * l / 12};
    case LoadType::Moment: return {p1 * (3 * alpha - 1) * beta, -p1 * (3 * beta - 1) * alpha};
    case LoadType::Partial:
      return {-p1 * p3 * (l * alpha * beta * beta + p3 * p3 * (1 - 3 * beta) / (12 * l)),
              -p1 * p3 * (l * alpha * alpha * beta + p3 * p3 * (1 - 3 * alpha) / (12 * l))};
    case LoadType::Linear: return {-l * l * (3 * p1 + 2 * p2) / 60, -l * l * (2 * p1 + 3 * p2) / 60};
    default: {
      const float moment = -(l * l / 12) * p1 * (1 - 2 * alpha * alpha + alpha * alpha * alpha);
      return {moment, moment};
    }
  }
}

InternalForces SimpleBeamForces(const Load& load, float span, float x) {
  switch (load.Type) {
    case LoadType::Point: return UnderPointLoad(load.P1, load.P2, span, x);
    case LoadType::Uniform: return UnderLinearLoad(load.P1, load.P1, span, x);
    case LoadType::Moment: return UnderMoment(load.P1, load.P2, span, x);
    case LoadType::Partial: return UnderPartialLoad(load.P1, load.P2, load.P3, span, x);
    case LoadType::Linear: return UnderLinearLoad(load.P1, load.P2, span, x);
    default: return UnderTrapezoid(load.P1, load.P2, span, x);
  }
}

bool PositionFits(const Load& load, float span) {
  if (load.Type == LoadType::Uniform || load.Type == LoadType::Linear) return true;
  // The ramps of a trapezoid mirror each other, so each may reach midspan at most.
  return load.P2 >= 0 && IsLeftOf(load.P2, load.Type == LoadType::Trapezoid ? span / 2 : span);
}

bool WidthFits(const Load& partial_load, float span) {
  const float half_width = partial_load.P3 / 2;
  return half_width >= 0 && IsLeftOf(half_width, partial_load.P2) &&
         IsLeftOf(partial_load.P2 + half_width, span);
}

}  // namespace dravok::girder::einft
