/*
 * Checks the footing and socket calculations without a console, against fixed expected values. The
 * helpers build a footing from a size and one or two loads and run it through CheckSoil. The
 * punching cases feed that result into PunchingStressOf, so a change in the soil stage shows up
 * there as well. Bars, size proposals and socket depths are tested by direct calls.
 */
#include <gtest/gtest.h>

#include "members/ground/fumo/footing_design.h"
#include "members/ground/fumo/socket.h"
#include "platform/error.h"

namespace dravok::fumo {
namespace {

// AX runs from the left edge to the column axis, so 1.5 is centred. The plate weighs 25 × 9 × d,
// which is 135 kN at 0.6 m.
Dimensions Square3(float ax, float d) {
  return {.LX = 3, .AX = ax, .Bx = 0.4f, .LY = 3, .By = 0.4f, .D = d};
}

// The 200 kN/m² limit the soil pressure; the edge stress is held against 1.3 times that, 260.
Footing FootingOf(Dimensions size, Load permanent, Load live = {}) {
  return {.AllowablePressure = 200, .Size = size, .Loads = {permanent, live}};
}

// std::get throws if CheckSoil answers with an imbalance, so such a case fails its test. An
// eccentricity over its limit still gives a SoilResult.
SoilResult SoilOf(Dimensions size, Load permanent, Load live = {}) {
  return std::get<SoilResult>(CheckSoil(FootingOf(size, permanent, live)));
}

// The load goes in as permanent with no live part, so it is also the total that punches the plate.
PunchingStress PunchingOf(Dimensions size, Load load) {
  return PunchingStressOf(SoilOf(size, load), EffectiveDepthsOf(size.D, ConcreteGradeTable[1]));
}

TEST(SoilPressure, OfAnEccentricFooting) {
  // G = 135 kN; the moments about the base are 60 + 10 × 0.6 and 180 + 30 × 0.6 kNm.
  const SoilResult soil = SoilOf(Square3(1.5f, 0.6f), {600, 10, 60}, {300, 20, 120});
  EXPECT_FLOAT_EQ(soil.Permanent.Value, 66.0f / 735);
  EXPECT_FLOAT_EQ(soil.Total.Value, 198.0f / 1035);
  // The footing's weight is included and the load is spread evenly over the length centred under
  // it: 1035 / ((3 − 2 × 0.1913) × 3).
  EXPECT_NEAR(soil.Pressure, 131.811, 0.001);
  // The design stresses leave the footing's weight out: 900 / 9 ± 198 / 4.5.
  EXPECT_FLOAT_EQ(soil.Stress.Largest, 144);
  EXPECT_FLOAT_EQ(soil.Stress.Smallest, 56);
  EXPECT_NEAR(soil.MX, 332.817, 0.001);
  EXPECT_FLOAT_EQ(soil.MY, 292.5f);
}

TEST(SoilPressure, MxIsTheLargerFaceMomentWithoutTension) {
  // The eccentricity is 540 / 600 = 0.9 m, so the soil bears over 3 × (1.5 − 0.9) = 1.8 m, with
  // 222.2 kN/m² at the edge.
  EXPECT_NEAR(SoilOf(Square3(1.5f, 0.6f), {600, 0, 540}).MX, 427.716, 0.001);
  // The contact zone ends before the face: all of N acts 1.1 m from it.
  EXPECT_NEAR(SoilOf(Square3(1.5f, 0.8f), {.N = 100}, {.M = 130}).MX, 110, 0.001);
  // The left cantilever is 1.8 m long under 66.67 kN/m².
  EXPECT_NEAR(SoilOf(Square3(2, 0.6f), {600, 0, -300}).MX, 324, 0.001);
}

TEST(SoilPressure, RoundingDoesNotMakeACentricColumnEccentric) {
  for (const float ax : {1.4999998f, 1.5000002f})
    EXPECT_EQ(SoilOf(Square3(ax, 0.6f), {.N = 600}).DesignEccentricity, 0);
}

TEST(SizeProposal, StopsAtTheFirstLengthThatMeetsEveryLimit) {
  const struct {
    Load Permanent, Live;
    float Factor, LX;
  } cases[] = {
      {{.N = 400}, {}, 1, 1.5f},
      {{.N = 750}, {}, 1, 2},                // 750 / 4 + 12.5 is exactly the 200 allowed
      {{.N = 400}, {}, 1.5f, 1.8f},          // 600 / LX² ≤ 187.5
      {{.N = 400}, {.M = 120}, 1, 1.8f},     // at the edge: 268.0 at 1.75 m, 246.9 at 1.80 m
      {{.N = 100, .M = 100}, {}, 1, 2.95f},  // 100 / (100 + 12.5 LX²) ≤ LX / 6
      {{.N = 100}, {.M = 200}, 1, 4.15f},    // tips up to 4 m; then 200 / (3 (LX / 2 − 2) LX) ≤ 260
  };
  for (const auto& c : cases) {
    const Footing footing = FootingOf({1, 0.5f, 0.4f, 1, 0.4f, 0.5f}, c.Permanent, c.Live);
    // A missing proposal becomes empty dimensions, which then fail the comparisons below.
    const Dimensions size = ProposeSize(footing, c.Factor).value_or(Dimensions{});
    EXPECT_EQ(size.LX, c.LX);
    EXPECT_FLOAT_EQ(size.AX, c.LX / 2);
    EXPECT_FLOAT_EQ(size.LY, c.LX / c.Factor);
  }
}

// The expected values are from the formulas for circle segments and cylinder wedges.
TEST(Punching, DeductsTheSoilReactionUnderTheCone) {
  // The oblong column counts as 0.3 × 0.45 m, its long side being taken at no more than 1.5 times
  // the short one. The cone's radius is then 1.13 × √0.135 / 2 + 0.534 = 0.7416 m, and 900 − 100 ×
  // π × 0.7416² leaves 727.2 kN.
  const struct {
    const char* What;
    Dimensions Size;
    Load Total;
    float Shear, Tau;
  } cases[] = {
      {"oblong column", {3, 1.5f, 0.3f, 3, 0.6f, 0.6f}, {.N = 900}, 727.222f, 0.45669f},
      {"cone as wide as the plate", {3, 1.5f, 0.4f, 1.2f, 0.4f, 0.6f}, {.N = 600}, 411.504f, 0.36831f},
      {"trapezoid", Square3(1.5f, 0.6f), {900, 30, 180}, 718.542f, 0.60815f},
      {"over the left edge", Square3(0.6f, 0.8f), {600, 0, 660}, 467.358f, 0.33087f},
      {"over both edges", {1, 0.5f, 0.4f, 3, 0.4f, 0.6f}, {.N = 600}, 319.636f, 0.19324f},
      {"inside the contact zone", Square3(1.5f, 0.6f), {600, 0, 360}, 480.521f, 0.40670f},
      {"contact ends behind the axis", Square3(1.5f, 0.6f), {600, 0, 540}, 521.934f, 0.44175f},
      {"contact ends before the axis", Square3(1.5f, 0.6f), {600, 0, 690}, 587.810f, 0.49750f},
      {"outside the contact zone", Square3(1.5f, 0.6f), {600, 0, 780}, 600, 0.50782f},
  };
  // An eccentric load raises Tau by a factor of 1.4. Outside the contact zone nothing is deducted,
  // and 600 / (π × 0.986 × 534) = 0.363 becomes 0.508.
  for (const auto& c : cases) {
    const PunchingStress stress = PunchingOf(c.Size, c.Total);
    EXPECT_NEAR(stress.ReducedShear, c.Shear, 0.002) << c.What;
    EXPECT_NEAR(stress.Tau, c.Tau, 0.00001) << c.What;
  }
  // Narrower than its effective depth: the round section would have a negative diameter.
  EXPECT_THROW(PunchingOf({3, 1.5f, 0.4f, 0.6f, 0.4f, 1}, {.N = 600}), RuntimeError);
}

TEST(Punching, LimitsGrowWithTheStripRatioUpToItsCaps) {
  const struct {
    Materials Grades;
    float Ratio, Tau011, Tau02;
  } cases[] = {
      {{ConcreteGradeTable[0], 220}, 1.8f, 0.6104f, 0.6614f},  // capped at 1.5, not at 25 × 15 / 220
      {{ConcreteGradeTable[1], 500}, 2, 1.2869f, 1.2679f},     // capped at 25 × 25 / 500
      {{ConcreteGradeTable[2], 420}, 0.25f, 0.507f, 0.702f},
      {{ConcreteGradeTable[3], 500}, 1, 1.274f, 1.701f},
  };
  for (const auto& c : cases) {
    // An empty stress will do, as the limits follow from the ratio and the grades. Past the cap
    // Tau02 stands still, while Tau011 goes on growing with the root of the ratio.
    const PunchingResult result = CheckPunching({}, c.Ratio, c.Grades);
    EXPECT_NEAR(result.Tau011, c.Tau011, 0.0001) << c.Ratio;
    EXPECT_NEAR(result.Tau02, c.Tau02, 0.0001) << c.Ratio;
  }
}

// Socket bars count with two legs: 4 of 6 mm give 4 × 2 × 0.283 = 2.26 cm². A plate that needs no
// steel still gets bars by their spacing, 2 / 0.15 rounded up to 14.
TEST(Bars, CoverTheRequirementWithTheSmallestDiameter) {
  const std::pair<Bars, Bars> cases[] = {
      {ProposePlateBars(0, 2, 0.15f), {14, 6, 3.96f}},
      {ProposePlateBars(12, 2, 0.2f), {12, 12, 13.57f}},  // 11 would do; the count is rounded up generously
      {ProposePlateBars(999.99f, 2, 0.15f), {205, 25, 1006.29f}},
      {ProposeHorizontalSocketBars(1), {4, 6, 2.26f}},
      {ProposeHorizontalSocketBars(10), {5, 12, 11.31f}},  // four would need 14 mm
      {ProposeHorizontalSocketBars(20), {7, 14, 21.55f}},
      {ProposeVerticalSocketBars(16), {4, 16, 16.08f}},
      {ProposeVerticalSocketBars(17), {6, 14, 18.47f}},  // four would need 20 mm
      {ProposeVerticalSocketBars(40), {7, 20, 43.98f}},
  };
  for (const auto& [bars, expected] : cases) {
    EXPECT_EQ(bars.Count, expected.Count) << expected.Area;
    EXPECT_FLOAT_EQ(bars.Diameter, expected.Diameter);
    EXPECT_NEAR(bars.Area, expected.Area, 0.005);
  }
  // The bar count for such an area is beyond any integer type in use, so an error is expected
  // instead of a converted number.
  EXPECT_THROW(ProposeVerticalSocketBars(1e30f), RuntimeError);
}

TEST(Socket, ProposesADepthOfAtMostTwoColumnWidths) {
  EXPECT_NEAR(ProposedDepth(0.4f, {100, 20, 500, 10}), 0.2938, 0.0001);
  EXPECT_FLOAT_EQ(ProposedDepth(0.4f, {400, 20, 500, 10}), 0.8f);
}

}  // namespace
}  // namespace dravok::fumo
