#include <gtest/gtest.h>

#include "members/ground/base-slab/contact_stress.h"
#include "members/ground/base-slab/rect_bending.h"
#include "platform/error.h"

namespace dravok::ground {
namespace {

const Materials B15With420{ConcreteGradeTable[0], 420};

// With h = 0.44 m the three ranges end at 114.4, 319.4 and 392.6 kNm per metre.
TEST(RectBending, DesignsInEveryRangeAndMarksWhatLiesBeyond) {
  const struct {
    float Moment, Width, Area, Tolerance;
  } cases[] = {
      {0, 1, 0, 0},
      {100, 1, 10.145f, 0.011f},  // iterated to 0.1 %
      {-200, 1, 21.134f, 0.001f},
      {400, 2, 42.268f, 0.001f},
      {392, 1, 47.624f, 0.001f},
      {393, 1, 999.99f, 0},
  };
  for (const auto& c : cases) {
    const RequiredSteel steel = RectBendingDesign(c.Moment, 0.44f, c.Width, B15With420);
    EXPECT_NEAR(steel.Area, c.Area, c.Tolerance) << c.Moment;
    EXPECT_EQ(steel.NeedsCompressionSteel, c.Moment == 393);
  }
  EXPECT_THROW(WallBendingDesign(0, 0, B15With420), RuntimeError);
}

TEST(ContactStress, CantileversCarryOnlyWhatTouchesTheSoil) {
  // A triangle 1.5 m long with 400 kN/m² at the edge, on a base of 3 m.
  const ContactStress stress = ContactStressOf(300, 1, {.Length = 3});
  EXPECT_FLOAT_EQ(stress.Largest, 400);
  EXPECT_FLOAT_EQ(stress.NearCantileverMoment(2), 300 * (2 - 0.5f));
  EXPECT_FLOAT_EQ(stress.FarCantileverMoment(0.75f), 200 * 0.75f * 0.75f / 6);
  EXPECT_EQ(stress.FarCantileverMoment(2), 0);
  EXPECT_EQ(stress.NearCantileverMoment(-0.1f), 0);
}

}  // namespace
}  // namespace dravok::ground
