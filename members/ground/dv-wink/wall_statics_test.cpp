#include "members/ground/dv-wink/wall_statics.h"

#include <gtest/gtest.h>

namespace dravok::wink {
namespace {

// 4 m high in the default soil, with B45 and BSt 500 and 10 kN/m² behind it.
Wall WallOf(float toe, float heel) {
  return {
      .Shape = {.Hg = 4, .H1 = 0.4f, .B1 = toe, .B2 = 0.3f, .B3 = heel},
      .Loads = {.UpperSurcharge = 10, .LowerSurcharge = 0},
      .Materials = {ConcreteGradeTable[3], 500},
  };
}

TEST(WallStatics, CompressionRelievesTheStemOnceAndNotBelowZero) {
  const std::pair<float, float> cases[] = {{0, 9.1f}, {300, 3.2f}, {600, 0}};
  for (const auto& [line_load, area] : cases) {
    Wall wall = WallOf(0.7f, 2);
    wall.Loads.Permanent.Vertical = line_load;
    const SectionResult stem = CalculateWall(wall).Stem;
    EXPECT_NEAR(stem.M, 64.567, 0.001);
    EXPECT_NEAR(stem.Steel.Area, area, 0.05) << line_load;
  }
}

TEST(WallStatics, TheHeelsTensionRelievesTheSteelOnTheSideInTension) {
  // A heavy line load on the stem presses the heel up: in load case 4 the joint gapes, with 548.0 kN/m² at
  // the toe's edge and c' = 0.990 m, so R = (2.970 − 1)² × 363.5 / 6 = 235.13 and M = 235.13 − 176.8 kNm/m
  // (tension below). N = 38.88 kN/m leaves 52.50 kNm/m about the lower steel, and as = 5.458 + 1.361.
  Wall wall = WallOf(0.7f, 2);
  wall.Loads.Permanent.Vertical = 600;
  const SectionResult heel = CalculateWall(wall).Heel;
  EXPECT_NEAR(heel.M, 58.33, 0.01);
  EXPECT_NEAR(heel.N, 38.884, 0.001);
  EXPECT_NEAR(heel.Steel.Area, 6.82, 0.01);
}

TEST(WallStatics, ACrushedStemIsNotShownAsNeedingNoSteel) {
  Wall wall = WallOf(0.7f, 2);
  wall.Loads.Permanent.Vertical = 40000;
  EXPECT_EQ(CalculateWall(wall).Stem.Steel.Area, 999.99f);
}

TEST(WallStatics, TheSoilPullsNeitherOnToeNorOnHeel) {
  Wall wall = WallOf(2.5f, 0.2f);
  wall.Loads.Live.Moment = 30;
  const WallResult result = CalculateWall(wall);
  // N = 70.68 kN/m acts 0.571 m from the tip, and the contact ends under the toe, whose weight takes 31.25.
  EXPECT_NEAR(result.Toe.M, 105.10, 0.01);
  EXPECT_NEAR(result.Heel.M, -(13.68 + 2 + 2) * 0.1, 0.001);
}

TEST(WallStatics, AMissingToeOrHeelNeedsNoSteelEvenIfTheJointGapes) {
  const WallResult result = CalculateWall(WallOf(0, 0));
  EXPECT_FALSE(result.Cases[1].Base.Stress || result.Cases[3].Base.Stress);
  EXPECT_EQ(result.Toe.Steel.Area, 0);
  EXPECT_EQ(result.Heel.Steel.Area, 0);
}

}  // namespace
}  // namespace dravok::wink
