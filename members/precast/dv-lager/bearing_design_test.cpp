/*
 * Checks the design's arithmetic without a dialog: rotation classes, dowel and hole, allowable
 * stress, and the search built on that stress. The search cases rest on the stress cases, since a
 * size passes once stress × width × length / 1000 reaches the load, so a changed curve can show up
 * in both.
 */
#include "members/precast/dv-lager/bearing_design.h"

#include <gtest/gtest.h>

namespace dravok::lager {
namespace {

// The maxima default to 0, which will do for a bare stress. A case that searches has to state its
// room, because a side grows only while within its maximum.
BearingTask Typ610(int thickness, float rotation_class, float load, BearingSize room = {}) {
  return {Series::Typ610, thickness, rotation_class, load, room.BearingWidth, room.BearingLength};
}

BearingTask VeramToluk(float load, BearingSize room = {}) {
  return {Series::VeramToluk, 10, 0.05f, load, room.BearingWidth, room.BearingLength};
}

// 0.099 still counts as radians and lies beyond the last class, while 0.1 counts as degrees and
// falls into class 0.01. Exact comparison works because the function returns the bounds of its own
// table.
TEST(BearingInput, AnglesFallIntoClassesInEitherUnit) {
  const std::pair<float, std::optional<float>> cases[] = {
      {0, 0},          {0.001f, 0.01f}, {0.01f, 0.01f}, {0.011f, 0.025f}, {0.025f, 0.025f}, {0.05f, 0.05f},
      {0.06f, {}},     {0.099f, {}},    {0.1f, 0.01f},  {0.573f, 0.01f},  {0.574f, 0.025f}, {1.432f, 0.025f},
      {1.433f, 0.05f}, {2.865f, 0.05f}, {2.866f, {}},   {-0.01f, {}},
  };
  for (const auto& [angle, expected] : cases) EXPECT_EQ(RotationClassOf(angle), expected) << angle;
}

TEST(Dowel, ComesFromTheSeriesAndHasItsHole) {
  // k = 4.047 for B45 and BSt 420, so d = 5.214 √H.
  const Materials materials{*ConcreteByCode(4), 420};
  EXPECT_FALSE(DesignDowel(1.3f, materials)) << "5.9 mm";
  // The diameter is cut to whole millimetres before the lookup: 10 kN needs 16.49, so 16 suffices,
  // while 11 kN needs 17.29 and takes 20. Beyond 28 mm the cut value itself stands, as with 32 for
  // 40 kN.
  const std::array<float, 3> cases[] = {
      {1.4f, 8, 30}, {3, 10, 30},  {9, 16, 40},  {10, 16, 40},        {11, 20, 40},
      {24, 25, 40},  {25, 28, 50}, {40, 32, 50}, {45420, 1111, 1130},
  };
  for (const auto& [force, diameter, hole] : cases) {
    const Dowel dowel = DesignDowel(force, materials).value_or(Dowel{});
    EXPECT_EQ(std::pair(dowel.DowelDiameter, dowel.HoleDiameter), std::pair(diameter, hole)) << force;
  }
}

TEST(AllowableStress, OfASquareIsItsCurveTimesTheLoadFactor) {
  struct Case {
    int Thickness;
    float RotationClass, Side, Load, CurveValue, Factor;
  };
  // Loads such as 300 and 301 lie on either side of a change of factor: at 20 mm and class 0 it
  // falls from 0.804168 to 0.725985 on the same curve value.
  const Case cases[] = {
      {5, 0.05f, 50, 900, 20, 1},
      {10, 0, 100, 400, 15.56f, 0.9996f},
      {10, 0, 200, 401, 20, 1},
      {10, 0.01f, 100, 500, 15.6731f, 0.873f},
      {10, 0.01f, 500, 501, 15.9699f, 0.997248f},
      {10, 0.025f, 100, 300, 11.7f, 0.9975f},
      {10, 0.025f, 120, 301, 11.9085f, 0.88f},
      {10, 0.05f, 100, 100, 7.69f, 0.9936f},
      {15, 0, 100, 400, 10.3994f, 0.83028f},
      {15, 0, 100, 401, 10.3994f, 0.856086f},
      {15, 0.01f, 100, 300, 9.8399f, 0.92106f},
      {15, 0.01f, 225, 700, 17.8024f, 0.774f},
      {15, 0.01f, 230, 701, 20, 0.93912f},
      {15, 0.025f, 100, 500, 10.961f, 0.76824f},
      {15, 0.025f, 175, 501, 20, 0.6111f},
      {15, 0.025f, 180, 100, 0, 1},
      {15, 0.05f, 70, 100, 14.659f, 0.385f},
      {15, 0.05f, 130, 100, 9.8216f, 0.385f},
      {20, 0, 100, 300, 7.8345f, 0.804168f},
      {20, 0, 100, 301, 7.8345f, 0.725985f},
      {20, 0.01f, 100, 100, 7.826f, 0.6358f},
      {20, 0.01f, 350, 100, 12.3667f, 0.6358f},
      {20, 0.025f, 100, 500, 9.4994f, 0.584f},
      {20, 0.025f, 250, 501, 11.225f, 0.6424f},
      {20, 0.05f, 100, 500, 6.4694f, 0.460207f},
      {20, 0.05f, 170, 501, 17.1988f, 0.23184f},
  };
  for (const auto& [thickness, rotation_class, side, load, curve_value, factor] : cases) {
    EXPECT_NEAR(AllowableStress(Typ610(thickness, rotation_class, load), {side, side}), curve_value * factor,
                2e-4)
        << thickness << " mm, class " << rotation_class << ", side " << side << ", " << load << " kN";
  }
}

TEST(AllowableStress, OfAnOblongRisesWithTheDifferenceOfItsSides) {
  EXPECT_FLOAT_EQ(AllowableStress(VeramToluk(1), {60, 100}), 12.3f);
  EXPECT_FLOAT_EQ(AllowableStress(VeramToluk(1), {90, 70}), 11.1f);
  EXPECT_FLOAT_EQ(AllowableStress(VeramToluk(1), {50, 300}), 15);
  // The curve gives 3.9645 and 15.5745; 150 mm of difference lead beyond both, up to the limit.
  EXPECT_FLOAT_EQ(AllowableStress(Typ610(20, 0, 1), {50, 200}), 20 * 0.804168f);
}

// A room of 100 × 220 gives a length step of floor(2.2 + 0.49) = 2, so four passes lead to 70 × 90
// mm and 126 kN for the 120 required. A room of 340 × 140 gives step 0, and the length grows only
// in a second search, after the width alone has failed.
TEST(BearingSearch, GrowsUntilTheLoadIsCarried) {
  struct Case {
    const char* Name;
    BearingTask Task;
    std::optional<BearingSize> Expected;
  };
  // The thin bearing carries 20 N/mm² at any size.
  const Case cases[] = {
      {"the smallest, used in full", Typ610(5, 0, 50, {200, 200}), {{50, 50}}},
      {"a square support", Typ610(5, 0, 190, {200, 200}), {{100, 100}}},
      {"the length grows twice as fast", Typ610(5, 0, 120, {100, 220}), {{70, 90}}},
      {"a ratio of 1.5 rounds down", Typ610(5, 0, 70, {100, 150}), {{60, 60}}},
      {"one step beyond the room", Typ610(5, 0, 220, {100, 100}), {{105, 105}}},
      {"but not two", Typ610(5, 0, 221, {100, 100}), {}},
      {"wide and short: the width alone", Typ610(5, 0, 200, {340, 140}), {{200, 50}}},
      {"wide and short: then the length too", VeramToluk(300, {340, 140}), {{145, 145}}},
      {"wide, short and too small", VeramToluk(751, {340, 140}), {}},
      {"endless room, but no stress beyond 180 mm", Typ610(15, 0.025f, 900, {1e12f, 1e12f}), {}},
  };
  for (const auto& [name, task, expected] : cases) {
    const std::optional<Bearing> bearing = SearchBearing(task);
    EXPECT_EQ(bearing ? std::optional(bearing->Size) : std::nullopt, expected) << name;
  }
}

// 12.3 N/mm² on 60 × 100 mm carry 73.8 kN: enough for 70, but 74 costs one pass of 5 and 2 × 5 mm.
TEST(BearingSearch, KeepsAChosenSizeThatSufficesAndGrowsOneThatDoesNot) {
  const Bearing kept = SearchBearingFrom(VeramToluk(70, {200, 200}), {60, 100}, 2).value();
  EXPECT_FLOAT_EQ(kept.AllowableForce, 73.8f);
  const Bearing grown = SearchBearingFrom(VeramToluk(74, {200, 200}), {60, 100}, 2).value();
  EXPECT_EQ(grown.Size, (BearingSize{65, 110}));
}

}  // namespace
}  // namespace dravok::lager
