/*
 * Finds the shear stress in a round section about the column and sets it against two limits.
 * PunchingStressOf takes the soil's reaction under the cone off the column load and spreads the
 * rest over the section. CheckPunching adds the limits, which depend on concrete, steel and strip
 * ratio, and Verdict compares them. The ratio's square root is taken, so it has to pass
 * IsValidStripRatio first.
 */
#include "members/ground/fumo/punching.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"

namespace dravok::fumo {
namespace {

constexpr float Pi = 3.141593f;

// One value for each of the two limits.
struct LimitPair {
  float Tau011;
  float Tau02;
};

LimitPair BaseLimits(int grade) {
  switch (grade) {
    case 15: return {0.35f, 1.2f};
    case 25: return {0.5f, 1.8f};
    case 35: return {0.6f, 2.4f};
    default: return {0.7f, 2.7f};
  }
}

LimitPair SteelFactors(float beta_s) {
  if (beta_s == 220) return {1.3f, 0.45f};
  if (beta_s == 420) return {1.69f, 0.585f};
  return {1.82f, 0.63f};
}

// The longer side counts up to 1.5 times the shorter.
float RoundColumnDiameter(const Dimensions& size) {
  // A column of 0.30 by 0.40 m gives 1.13 * sqrt(0.12) = 0.391 m; one of 0.30 by 0.60 m exceeds
  // 0.45 m and gives 1.384 * 0.30 = 0.415 m. The two formulas meet at the ratio 1.5.
  const auto [shorter, longer] = std::minmax(size.Bx, size.By);
  return longer > 1.5f * shorter ? 1.384f * shorter : 1.13f * std::sqrt(size.Bx * size.By);
}

// The soil stress summed over that part of a circle which lies in the contact zone.
float ReactionInCircle(const ground::ContactStress& stress, float centre, float r) {
  // The integral up to `position`, of use only as a difference. The stress is linear, so its value
  // at the centre times the area, plus the slope times the first moment, is exact. The clamp moves
  // positions outside the circle to its rim, so they add nothing.
  const auto sum_up_to = [&](float position) {
    const float sine = std::clamp((position - centre) / r, -1.0f, 1.0f);
    const float cosine = std::sqrt((1 - sine) * (1 + sine));
    const float area = r * r * (sine * cosine + std::asin(sine));
    const float first_moment = -2 * r * r * r * cosine * cosine * cosine / 3;
    return stress.LineAt(centre) * area + stress.Slope() * first_moment;
  };
  return sum_up_to(stress.ContactLength) - sum_up_to(0);
}

}  // namespace

PunchingStress PunchingStressOf(const SoilResult& soil, EffectiveDepths depths) {
  const Dimensions& size = soil.Input.Size;
  const float mean_depth = (depths.X + depths.Y) / 2;
  // With a mean depth of 0.434 m and a column of 0.391 m the cone is 1.259 m wide and the section
  // 0.825 m, unless LY is smaller and caps the cone.
  const float cone_diameter = std::min(2 * mean_depth + RoundColumnDiameter(size), size.LY);
  const float section_diameter = cone_diameter - mean_depth;
  // Gives 1 for a centred column and 0.6 for one whose face is at the left edge.
  const float kappa = 0.6f + 0.8f * (size.AX - size.Bx / 2) / (size.LX - size.Bx);
  if (section_diameter <= 0 || kappa <= 0)
    throw RuntimeError(Fault::IllegalValue, "Der Rundschnitt hat auf diesem Fundament keinen Platz.");

  // Stress positions count from the right edge, AX from the left.
  const float reaction = ReactionInCircle(soil.Stress, size.LX - size.AX, cone_diameter / 2);
  const float shear = soil.Input.Loads.Total().N - reaction;
  const float tau = shear / (kappa * Pi * section_diameter * mean_depth * 1000);
  // The exact comparison with 0 works because CheckSoil sets tiny eccentricities to 0.
  const PunchingStress stress{shear, soil.DesignEccentricity == 0 ? tau : 1.4f * tau};
  // A NaN would pass the tests for `<= 0` above.
  RequireFinite(kappa, stress.ReducedShear, stress.Tau);
  return stress;
}

float ProposedStripRatio(const Dimensions& size) {
  return 2 * ((size.Bx + size.By) / 2 + 1.154f * size.D) / (size.LX + size.LY);
}

bool IsValidStripRatio(float ratio) {
  return ratio >= 0 && ratio <= 2;
}

// A stress equal to a limit already falls into the higher class.
PunchingVerdict PunchingResult::Verdict() const {
  if (Stress.Tau < Tau011) return PunchingVerdict::NoShearSteel;
  return Stress.Tau < Tau02 ? PunchingVerdict::ShearSteel : PunchingVerdict::TooHigh;
}

PunchingResult CheckPunching(PunchingStress stress, float strip_ratio, const Materials& materials) {
  const int grade = materials.Concrete.Grade;
  const LimitPair base = BaseLimits(grade);
  const LimitPair factors = SteelFactors(materials.BetaS);
  // Caps the ratio for Tau02 alone. Grade 25 with a BetaS of 500 allows 25 * 25 / 500 = 1.25,
  // whatever larger ratio is chosen.
  const float limited_ratio = std::min({strip_ratio, 1.5f, 25 * static_cast<float>(grade) / materials.BetaS});
  const float shear_steel = 13.125f * stress.ReducedShear / materials.BetaS;
  RequireFinite(shear_steel);
  return {
      .Stress = stress,
      .StripRatio = strip_ratio,
      .Tau011 = base.Tau011 * factors.Tau011 * std::sqrt(strip_ratio),
      .Tau02 = base.Tau02 * factors.Tau02 * std::sqrt(limited_ratio),
      .ShearSteel = shear_steel,
  };
}

}  // namespace dravok::fumo
