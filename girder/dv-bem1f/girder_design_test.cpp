/*
 * Checks the girder design against hand-calculated numbers, from interpolated sections through
 * reinforcement and deflection to anchors and bearings. Nearly every test starts from the same
 * simple girder and changes just the values that matter to it. Many cases sit directly on either
 * side of a limit, so a changed comparison or rounding shows up at once.
 */
#include <gmock/gmock.h>

#include "girder/dv-bem1f/further_results.h"
#include "girder/dv-bem1f/intermediate_points.h"
#include "girder/dv-bem1f/precast_checks.h"

namespace dravok::girder::bem1f {
namespace {

// Sizes are in cm and the area in m²: 30 by 60 gives 0.18. Other dimensions and the moments of
// inertia keep their defaults.
SectionRecord Rectangle(float position, float width, float depth) {
  return {position, {.Dimensions = {.WebWidth = width, .Depth = depth}, .Area = width * depth / 10000}};
}

// 30 by 60 cm over 10 m under 16 kN/m.
GirderJob Job() {
  // The numbers belong together: 16 · 10 / 2 = 80 kN at each support, 16 · 10² / 8 = 200 kNm at
  // midspan, and 0.18 m² · 10 m · 25 kN/m³ = 45 kN of weight.
  return {
      .Span = {9.9f, 0.15f},
      .Materials = {ConcreteGradeTable[1], 420},
      .Forces = {{0, 80}, {0, 80}, 200, 5, {{0, 0, 80}, {5, 200, 0}, {10, 0, -80}}},
      .Girder = {GirderType::MonoPitch, {Rectangle(0, 30, 60), Rectangle(10, 30, 60)}},
      .Weight = {.Weight = 45, .MeanDepth = 60, .EquivalentWidth = 30, .Length = 10},
  };
}

TEST(GirderJob, InterpolatesItsSections) {
  const std::vector sections{Rectangle(0, 20, 60), Rectangle(6, 20, 80), Rectangle(6, 20, 100),
                             Rectangle(12, 20, 50)};
  // At the step at 6 m the section before it counts (80), while 9 m lies halfway between the one
  // after it and the end: (100 + 50) / 2 = 75. The last position is just past the end.
  for (const auto& [position, depth] :
       {std::pair{0.0f, 60.0f}, {4.5f, 75}, {6, 80}, {9, 75}, {12.0001f, 50}}) {
    EXPECT_FLOAT_EQ(SectionAt(sections, position).Dimensions.Depth, depth) << position;
    EXPECT_FLOAT_EQ(SectionAt(sections, position).Area, depth / 500) << position;
  }
}

TEST(GoverningDesign, TakesTheEndWithTheLargerShearForce) {
  GirderJob job = Job();
  job.Girder.Sections.front() = Rectangle(0, 30, 40);
  // With 80 kN on both sides the tie goes to B, whose section is 60 cm deep. One kN more at A
  // brings in the 40 cm section.
  EXPECT_EQ(DesignGoverningSections(job).Support.Section.D, 60);
  job.Forces.A.Shear = 81;
  const GoverningDesign design = DesignGoverningSections(job);
  EXPECT_EQ(design.SupportLabel, "A");
  EXPECT_EQ(design.Support.Section.D, 40);
  EXPECT_EQ(design.Support.ShearForce, 81);
}

TEST(IntermediatePoints, PutTheTensionSteelOnTopUnderAHoggingMoment) {
  GirderJob job = Job();
  job.AxialForce = -300;
  job.Forces.Points[0].Moment = -200;
  const PointDesign point = DesignIntermediatePoints(job, {.Top = 16, .Bottom = 25, .Stirrup = 10})[0];
  EXPECT_NEAR(point.Top.Area, 13.24f, 0.005f);
  EXPECT_EQ(point.Top.Count, 7);
  // The compression side gets a fifth of the tension steel less the minimum of 1.26 cm², here
  // about 1.39, which is still above that minimum.
  EXPECT_NEAR(point.Bottom.Area, 0.2f * 13.24f - 1.26f, 0.005f);
  EXPECT_EQ(point.Stirrups.Spacing, 25);
}

TEST(FurtherResults, TakeTheMinimumSteelUnderStrongCompression) {
  GirderJob job = Job();
  job.AxialForce = -500;
  job.Forces.LargestMoment = 20;
  const GoverningDesign design = DesignGoverningSections(job);
  // The case reaches the minimum steel only if the bending design asks for less than none, so the
  // test stops here otherwise.
  ASSERT_LT(design.Field.AS2, 0);
  // f = 0.1286 cm, μ = 1.25 · 1.26 / 1650, r = f / (7 μ) = 19.25. With f below 6 mm there is no camber.
  const FurtherResults results = ComputeFurtherResults(job, design);
  EXPECT_EQ(results.Cracked.value().Initial, 36);
  EXPECT_EQ(results.Cracked.value().Final, 69);
  EXPECT_FALSE(results.Camber);
}

TEST(NotchedEnd, LeavesTenCentimetresOfTheShallowerEnd) {
  GirderJob job = Job();
  job.Girder.Sections.back() = Rectangle(10, 30, 50);
  EXPECT_TRUE(NotchFits(job, {40, 1000}));
  // A height of 41 would leave 9 of the 50 cm. Negative sizes are refused as well, and so is a
  // length just over the 1000 cm accepted above.
  for (const Notch notch : {Notch{41, 20}, {-1, 20}, {20, -1}, {20, 1001}})
    EXPECT_FALSE(NotchFits(job, notch));
}

TEST(LateralStability, NeedsASafetyOfTwo) {
  GirderJob job = Job();
  // The tilting load is 1251.45 kN/m.
  for (const auto& [shear, is_safe] : {std::pair{3128.0f, true}, {3129, false}}) {
    // Both shears over 10 m give a load of 625.6 or 625.8 kN/m, so the safety is just above or
    // just below 2.
    job.Forces.A.Shear = job.Forces.B.Shear = shear;
    EXPECT_EQ(CheckLateralStability(job).IsSafe(), is_safe);
  }
  job.Forces.A.Shear = job.Forces.B.Shear = 0;
  EXPECT_FALSE(CheckLateralStability(job).Safety);
}

TEST(LiftingAnchors, AreDoubledForAHeavyGirder) {
  struct Case {
    float Weight;
    int BallClass;
    int Thread;
    bool NeedsFour;
  };
  for (const Case& expected :
       {Case{100, 75, 42, false}, {400, 320, 0, false}, {500, 200, 0, true}, {900, 0, 0, true}}) {
    // An absent anchor or socket reads as 0 here. The last girder finds neither, even with its
    // force spread over four anchors.
    const LiftingAnchors anchors = ChooseAnchors({.Weight = expected.Weight, .Length = 10});
    EXPECT_EQ(anchors.BallAnchorClass.value_or(0), expected.BallClass);
    EXPECT_EQ(anchors.ThreadedSocket.value_or(Socket{}).Thread, expected.Thread);
    EXPECT_EQ(anchors.NeedsFour, expected.NeedsFour);
  }
}

TEST(Bearings, StayWithinTheEdgeMargins) {
  GirderJob job = Job();
  for (SectionRecord& end : job.Girder.Sections) end.Block.Dimensions.BottomWidth = 40;
  // 1.1 · 150 = 165 kN at 0.5 kN/cm² needs 330 cm². The length stops at 15 − 3 = 12, so the width
  // grows to 28.
  const Bearing softest = ChooseBearings(job, 150).at(0);
  EXPECT_EQ(std::pair(softest.Width, softest.Length), std::pair(28, 12));
  // 1.1 · 500 / (37 · 12) = 1.24 kN/cm² is too much for the two soft kinds.
  EXPECT_EQ(ChooseBearings(job, 500).size(), 2);
  job.Span.GirderBearingLength = 0.03f;
  EXPECT_TRUE(ChooseBearings(job, 1).empty());
}

}  // namespace
}  // namespace dravok::girder::bem1f
