/*
 * Designs a rectangular section for bending with axial force. DesignBending refers the moment to
 * the tension steel and compares it with what the concrete alone can carry. Up to that limit
 * ConcreteZone finds depth and force of the compression zone; above it, compression steel takes
 * the excess. The balance of forces then gives the tension steel.
 */
#include "rcdesign/bending.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"

namespace dravok {
namespace {

// In this file lengths are in cm, forces in N and stresses in N/cm².
struct Rectangle {
  float Width;
  float StaticDepth;
  float BetaR;

  float Moment(float relative_moment) const {
    return relative_moment * Width * StaticDepth * StaticDepth * BetaR;
  }
};

struct CompressionZone {
  float Depth = 0;
  float Force = 0;
};

// Range 1: the concrete stress is triangular. The depth is found digit by digit, to 0.1 % of the moment.
CompressionZone ElasticZone(Rectangle rectangle, float md) {
  const auto [b, h, beta_r] = rectangle;
  // A moment of 0 skips the loop, which divides by md, and leaves depth and force at 0.
  float x = 0;
  float step = 0.0212f * h;
  // A float has too few decades to need more rounds than these.
  for (int round = 0; md > 0 && round < 1000; ++round) {
    const float mx = 1.852f * beta_r * b * x * x * (h - x / 3) / (h - x);
    if (std::abs((md - mx) / md) < 0.001f) break;
    // After an overshoot, x goes back one step and advances again with a tenth of it. With h = 50
    // the steps are 1.06 cm, then 0.106 cm.
    if (mx >= md) {
      x -= step;
      step /= 10;
    }
    x += step;
  }
  return {x, 1.852f * beta_r * b * x * x / (h - x)};
}

// Ranges 1 to 3, in which the concrete alone carries the compression.
CompressionZone ConcreteZone(Rectangle rectangle, float md) {
  const auto [b, h, beta_r] = rectangle;
  if (md <= rectangle.Moment(0.0985f)) return ElasticZone(rectangle, md);
  if (md <= rectangle.Moment(0.275f)) {
    const float x = h - std::sqrt(0.7727f * h * h - 1.5453f * md / (beta_r * b));
    return {x, (x - 0.27f * (h - x) / 2) * beta_r * b};
  }
  // The root stays real because the caller sends moments only up to 0.338, while the root would
  // reach zero at about 0.49.
  const float x = 1.2158f * h - std::sqrt(1.4782f * h * h - 3.0126f * md / (beta_r * b));
  return {x, 0.8071f * x * b * beta_r};
}

}  // namespace

BendingResult DesignBending(const WorkingSection& section, const Materials& materials, BendingLoads loads) {
  BendingResult result{section, materials, loads};
  const float h = section.StaticDepth;
  const float d2 = section.D - h;
  const float beta_s = 100 * materials.BetaS;
  const Rectangle rectangle{section.Bu, h, 100 * materials.Concrete.BetaR};

  // The axial force acts (h - d2) / 2 from the tension steel, and the further 100 turns cm into m.
  // With h = 45, d2 = 5 and N = -100 kN, the moment grows by 20 kNm.
  result.DesignMoment = std::abs(loads.Moment) - loads.AxialForce * (h - d2) / 200;
  // 175000 is the safety factor 1.75 times the 100000 N·cm in a kNm.
  const float md = 175000 * std::abs(result.DesignMoment);
  const float concrete_limit = rectangle.Moment(0.338f);
  RequireFinite(md, concrete_limit, beta_s);

  const bool needs_compression_steel = md > concrete_limit;
  // The steel's strain follows from its place in a zone 0.538 h deep (1 / 0.538 is 1.859), and its
  // stress is capped at yield. From d2 / h of about 0.538 on, the steel no longer lies in
  // compression.
  const float compression_steel_stress = std::min(21000 * 3.5f * (1 - 1.859f * d2 / h), beta_s);
  result.TooThin = h <= 0 || section.Bu <= 0 || (needs_compression_steel && compression_steel_stress <= 0);
  // Leaves before the divisions below, with both steel areas still 0.
  if (result.TooThin) return result;

  CompressionZone zone;
  if (needs_compression_steel) {
    const float steel_force = (md - concrete_limit) / (h - d2);
    result.AS1 = steel_force / compression_steel_stress;
    // The steel's force belongs to the zone's force, so that the tension steel balances both.
    zone = {0.538f * h, 0.4345f * section.Bu * h * rectangle.BetaR + steel_force};
  } else {
    zone = ConcreteZone(rectangle, md);
  }
  result.CompressionZoneDepth = zone.Depth;
  result.AS2 = (zone.Force + 1750 * loads.AxialForce) / beta_s;
  RequireFinite(result.AS1, result.AS2, zone.Depth);
  return result;
}

BendingResult BendingEntry(const SectionDimensions& dimensions, const Materials& materials,
                           BendingLoads loads) {
  return DesignBending(WorkingSectionOf(dimensions, BottomOrWebWidth(dimensions)), materials, loads);
}

}  // namespace dravok
