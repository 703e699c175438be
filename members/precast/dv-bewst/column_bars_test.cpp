/*
 * Pins the limits at which bar proposals, second groups and stirrups change, with areas and counts
 * placed just on either side of them.
 */
#include "members/precast/dv-bewst/column_bars.h"

#include <gtest/gtest.h>

namespace dravok::bewst {
namespace {

TEST(ColumnBars, ProposalsAreEvenAndFitThePerimeter) {
  const BarSize thick = BarTable.front();
  const BarSize thin = BarTable.back();
  // 1 cm² would need only two bars after rounding, so the minimum of four decides.
  EXPECT_EQ(ProposeBars(thick, 1, 160)->Bars.Count, 4);
  EXPECT_EQ(ProposeBars(thick, 25, 160)->Bars.Count, 6) << "25 / 6.158 = 4.06";
  // u = 60 leaves room for 5.6 bars of 28 mm or 22 of 10 mm.
  EXPECT_FALSE(ProposeBars(thick, 25, 60));
  // 17 / 0.785 = 21.6 gives 22 bars, exactly what fits. The next case needs 22.3, which rounds to
  // 24 and no longer fits.
  EXPECT_EQ(ProposeBars(thin, 17, 60)->Bars.Count, 22);
  EXPECT_FALSE(ProposeBars(thin, 17.5f, 60));
}

TEST(ColumnBars, SecondGroupCoversTheRest) {
  struct Case {
    const char* Name;
    float Requirement;
    BarGroup Typed;
    std::optional<BarGroup> Expected;
  };
  const BarGroup first{4, 20};  // 12.57 cm²
  // The first group leaves nothing open up to about 12.69 cm², so the requirements of 12 and 12.69
  // reach the branch for extra bars and the larger ones must be completed. With 30 cm², two bars
  // would need 33 mm, thicker than the table offers.
  const Case cases[] = {
      {"99 % suffices", 12.69f, {0, 0}, {{0, 0}}},
      {"extra bars stay as typed", 12, {2, 10}, {{2, 10}}},
      {"negative bars would lower the area", 12, {-2, 10}, {}},
      {"nothing typed", 12.7f, {0, 0}, {}},
      {"5 cm² in four bars need 12.6 mm", 17.57f, {4, 28}, {{4, 14}}},
      {"too few bars", 30, {2, 0}, {}},
      {"5 cm² are 4.4 bars of 12 mm", 17.57f, {0, 12}, {{6, 12}}},
      {"no such diameter", 17.57f, {0, 13}, {}},
      {"a count takes the bar it needs", 17.57f, {4, 13}, {{4, 14}}},
      {"no such bar as an extra", 12, {2, 13}, {}},
  };
  for (const auto& [name, requirement, typed, expected] : cases) {
    const std::optional<BarGroup> group = CompleteSecondGroup(typed, first, requirement);
    // Must stop the test on a mismatch, because expected is dereferenced below.
    ASSERT_EQ(group.has_value(), expected.has_value()) << name;
    if (group) {
      // BarGroup has no comparison of its own, so its fields are compared as pairs.
      EXPECT_EQ(std::pair(group->Count, group->Diameter), std::pair(expected->Count, expected->Diameter))
          << name;
    }
  }
}

TEST(ColumnBars, StirrupsFollowTheLowerFace) {
  for (const auto& [bars, spacing] : {std::pair{3.0f, 0}, {4, 25}, {7, 25}, {8, 20}, {11, 20}, {12, 15}}) {
    // The 20 upper bars would give 15 cm throughout if they were counted. The lower ones are split
    // into two groups to show that both are added up.
    const ColumnDesign design{{40, 40}, {{20, 28}}, {{2, 20}, {bars - 2, 12}}};
    EXPECT_EQ(ChooseStirrups(design).value_or(ColumnStirrups{}).Spacing, spacing) << bars;
  }
}

}  // namespace
}  // namespace dravok::bewst
