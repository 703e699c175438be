/*
 * Checks the formulas for plate, bolts and weld directly, without the dialog. The tests vary a few
 * fields of a common plate, or name just the fields a formula needs and leave the others at their
 * defaults. Comments beside the expected numbers show their arithmetic and must follow when a
 * constant in the formulas changes.
 */
#include <gtest/gtest.h>

#include "members/precast/dv-kontp/connection_design.h"

namespace dravok::kontp {
namespace {

// A plate 250 mm high and 200 mm wide, with 2 × 2 straight bolts of 16 mm and no load.
Connection Plate() {
  // The member keeps its default of 400 × 400 mm, so the plate is far from its edges. The
  // projection stays 0 and the empty end form counts as straight.
  return {.PlateHeight = 250,
          .PlateWidth = 200,
          .PlateThickness = 20,
          .BoltDiameter = 16,
          .BoltsPerRow = 2,
          .BoltRows = 2,
          .BoltLength = 340};
}

// In both cases the force fits a lever arm 50 mm shorter than the plate: 10 kNm / 0.2 m, and 50 kN
// × 0.1 m = 5 kNm over 0.1 m.
TEST(ContactPlate, MomentsBecomeForcesOverItsHeight) {
  const PlateForces bent = ForcesOnPlate({.PlateMoment = 10, .PlateHeight = 250});
  EXPECT_FLOAT_EQ(bent.PlatePressure, 50);
  EXPECT_NEAR(bent.RequiredPlateWidth, 15.552, 1e-3);
  const PlateForces pried = ForcesOnPlate({.PlateShear = 50, .OuterLoadDistance = 100, .PlateHeight = 150});
  EXPECT_FLOAT_EQ(pried.TotalMoment, 5);
  EXPECT_FLOAT_EQ(pried.PlatePressure, 50);
}

// The exact requirement is 19.342 mm, yet 19 must pass and 18.9 must fail. In the second case the
// result of 20 lies above the elastic 14.43, so a different rule decides.
TEST(ContactPlate, ThicknessIsTheLargestOfThreeRules) {
  Connection connection = Plate();
  connection.PlateNormalForce = 100;
  EXPECT_FLOAT_EQ(RequiredThickness(connection).TablePlateThickness, 16);
  // 0.865 × √(0.2 / 16) × 200
  EXPECT_NEAR(RequiredThickness(connection).RequiredPlateThickness, 19.342, 1e-3);
  EXPECT_TRUE(RequiredThickness(connection).IsMetBy(19));
  EXPECT_FALSE(RequiredThickness(connection).IsMetBy(18.9f));

  connection.PlateWidth = 100;
  connection.BoltRows = 3;
  EXPECT_FLOAT_EQ(RequiredThickness(connection).ElasticPlateThickness, 14.43f);
  EXPECT_FLOAT_EQ(RequiredThickness(connection).RequiredPlateThickness, 20);
}

// The wide member gives 2 × 16 = 32 mm and room for 136 / 64 + 1 = 3 bolts. At 210 mm the edge
// distance grows to 60 - 5 = 55, and 90 / 64 leaves room for 2.
TEST(Bolts, MoveInwardAndCarryLessNearTheMembersEdge) {
  Connection connection = Plate();
  EXPECT_EQ(LayOutBolts(connection).BoltEdgeDistance, 32);
  EXPECT_EQ(LayOutBolts(connection).MaxBoltsPerRow(), 3);
  // 27 × 16^2.1 / 999
  EXPECT_NEAR(ProveBolts(connection).Shear.Allowable, 9.1296, 1e-4);

  connection.SectionWidth = 210;
  EXPECT_EQ(LayOutBolts(connection).BoltEdgeDistance, 55);
  EXPECT_EQ(LayOutBolts(connection).MaxBoltsPerRow(), 2);
  // The same, times (53 / 96)².
  EXPECT_NEAR(ProveBolts(connection).Shear.Allowable, 2.7827, 1e-4);
}

// The lengths 192 and 193 lie on both sides of 12 d, where the deduction of 20 mm ends. Bent ends
// turn 280 into 280 / 0.7 = 400. "Winkel" counts as straight, because the end form is compared as
// a whole.
TEST(Bolts, BondDependsOnLengthAndEnd) {
  // 1.3 × 3.1416 × 16 / 1000 kN for each millimetre of a straight bolt.
  const float per_mm = 0.06534528f;
  const std::tuple<float, std::string, float> cases[] = {
      {192, "g", 172}, {193, "", 193}, {280, "w", 400}, {280, "W", 400}, {280, "Winkel", 280}};
  for (const auto& [length, end_form, as_straight] : cases) {
    Connection connection = Plate();
    connection.BoltLength = length;
    connection.BoltEndForm = end_form;
    EXPECT_NEAR(ProveBolts(connection).Tension.Allowable, per_mm * as_straight, 1e-4) << length << end_form;
  }
  // The bend diameter steps from 4 d to 7 d at 20 mm: 4 × 19 = 76, 7 × 20 = 140.
  EXPECT_EQ(RequiredAnchorage({.BoltDiameter = 19}).BendDiameter, 76);
  EXPECT_EQ(RequiredAnchorage({.BoltDiameter = 20}).BendDiameter, 140);
}

// The five low bits of the counter pick the signs of the five inputs, so the 32 rounds cover every
// combination. Just the sign of the normal force may change a result, and there only the bolt
// tension: 23.4440 under tension, 16.9734 under compression.
TEST(Bolts, SignsOfLoadsDoNotRelieveTheConnection) {
  for (unsigned negatives = 0; negatives < 32; ++negatives) {
    SCOPED_TRACE(negatives);
    const auto sign = [&](unsigned bit) { return (negatives & bit) != 0 ? -1.0f : 1.0f; };
    Connection connection = Plate();
    connection.PlateMoment = 4 * sign(1);
    connection.PlateShear = 30 * sign(2);
    connection.PlateNormalForce = 10 * sign(4);
    connection.AxisEccentricity = 20 * sign(8);
    connection.OuterLoadDistance = 50 * sign(16);
    const ConnectionDesign design = DesignConnection(connection);
    EXPECT_FLOAT_EQ(design.ConcreteStress, 0.075f);
    // k = 1 + 40 / 136; T = 30 k / 4; Z = k (H + 20) / 2 + 3000 / (186 × 4), where compression is no H.
    EXPECT_NEAR(design.Forces.BoltShear, 9.7059, 1e-4);
    EXPECT_NEAR(design.Forces.BoltTension, sign(4) > 0 ? 23.4440 : 16.9734, 1e-4);
    // 5.5 / 0.56111 + 10 / 8.0425 and 30 / 8.0425
    EXPECT_NEAR(design.FilletWeld.WeldStress1, 11.0454, 1e-3);
    EXPECT_NEAR(design.FilletWeld.WeldStress2, 3.7302, 1e-3);
  }
}

// At 4 mm, 10 kNm would give 10 / 0.5611 = 17.8, so the weld grows to 5 mm and 12.1. With 15 kNm
// the plate of 20 mm goes on to 6 mm, while that of 10 mm stops at 5 and keeps its high stress of
// 18.2.
TEST(Weld, GrowsUntilItHoldsOrReachesItsLimit) {
  struct Case {
    float Height, Thickness, Moment, Size, Stress;
  };
  // W is 0.5611, 0.8250 and 1.1573 cm³ for welds of 4, 5 and 6 mm on the plate of 250 mm.
  const Case cases[] = {{150, 20, 4, 4, 3.296f},
                        {250, 10, 10, 5, 12.122f},
                        {250, 20, 15, 6, 12.961f},
                        {250, 10, 15, 5, 18.182f}};
  for (const auto& [height, thickness, moment, size, stress] : cases) {
    Connection connection = Plate();
    connection.PlateHeight = height;
    connection.PlateThickness = thickness;
    connection.PlateMoment = moment;
    const Weld weld = DesignWeld(connection);
    EXPECT_EQ(weld.WeldSize, size);
    EXPECT_NEAR(weld.WeldStress3, stress, 1e-3);
  }
}

}  // namespace
}  // namespace dravok::kontp
