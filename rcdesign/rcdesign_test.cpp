/*
 * Checks the section helpers, the bending, shear and strut designs, the bar proposals and the
 * polygon values against numbers worked out by hand. The constants B25Bst420 and Beam30By60 are
 * shared between tests, so a change to either shifts expected results in several places. Report
 * texts are collected in a TextBuffer and compared with their blanks, so a changed space in a
 * format fails too. Many inputs lie on or just beside a limit, where a wrong comparison would
 * show.
 */
#include <gmock/gmock.h>

#include "platform/error.h"
#include "rcdesign/bar_proposals.h"
#include "rcdesign/bending_report.h"
#include "rcdesign/polygon.h"
#include "rcdesign/section_report.h"
#include "rcdesign/shear_report.h"
#include "rcdesign/strut_and_tie.h"

namespace dravok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Materials B25Bst420{ConcreteGradeTable[1], 420};
constexpr SectionDimensions Beam30By60{.WebWidth = 30, .Depth = 60};

TEST(Section, SteelCentroidDistanceFollowsTheDepth) {
  // 12 and 20 are the last depths of their steps. 50 gives 4 before the lower clamp lifts it to 5,
  // and 200 gives 16 before the upper clamp cuts it to 15.
  for (const auto& [depth, d1] : {std::pair{12.0f, 3.0f}, {20, 4}, {50, 5}, {100, 8}, {200, 15}}) {
    EXPECT_EQ(SteelCentroidDistance(depth), d1) << depth;
  }
}

// Covers three roundings at once: 12.38 is cut and not rounded up, half of the haunch of 1 becomes
// .5, and 35.1 − 5 must still read 30.1.
TEST(Section, ReportsCutToOneDecimal) {
  TextBuffer out;
  WriteSectionLine(
      out, CutToOneDecimal(WorkingSectionOf({.TopWidth = 12.38f, .TopHaunch = 1, .Depth = 35.1f}, 20)));
  EXPECT_EQ(out.Text(), "Querschnitt : Bo/Do/Bu/D/h' = 12.3 / .5 / 20 / 35.1 / 30.1  cm\n");
}

TEST(Bending, DesignsEachRange) {
  struct Case {
    BendingLoads Loads;
    float AS1;
    float AS2;
  };
  // Range 4 by hand: m2 = 0.338·30·55²·1750 = 53 678 625 Ncm, D1 = (70 000 000 − m2) / 50 = 326 428 N,
  // AS1 = D1 / 42 000, AS2 = (0.4345·30·55·1750 + D1) / 42 000.
  const Case cases[] = {
      {{0, 0}, 0, 0},
      {{50, 0}, 0, 4.00f},
      {{200, 0}, 0, 17.45f},
      {{300, 0}, 0, 28.93f},
      {{400, 0}, 7.77f, 37.64f},
      {{200, -300}, 0, 13.24f},
      {{-200, -300}, 0, 13.24f},
  };
  // The expected areas are given to two decimals, hence the tolerance of 0.005. The last two cases
  // differ only in the sign of the moment and must need the same steel.
  for (const auto& [loads, as1, as2] : cases) {
    const BendingResult result = BendingEntry(Beam30By60, B25Bst420, loads);
    EXPECT_NEAR(result.AS1, as1, 0.005f) << loads.Moment;
    EXPECT_NEAR(result.AS2, as2, 0.005f) << loads.Moment;
  }
  EXPECT_NEAR(BendingEntry(Beam30By60, B25Bst420, {400}).CompressionZoneDepth, 29.59f, 0.005f);
  EXPECT_EQ(BendingEntry(Beam30By60, B25Bst420, {0}).CompressionZoneDepth, 0);
}

TEST(Bending, RefusesWhatCannotBeDesigned) {
  // SteelCentroidDistance takes 3 cm off such depths, which leaves −1, 3 and 5 cm. A small
  // positive static depth must therefore be refused as well.
  for (const float depth : {2.0f, 6.0f, 8.0f}) {
    const BendingResult result = BendingEntry({.WebWidth = 30, .Depth = depth}, B25Bst420, {50});
    EXPECT_TRUE(result.TooThin && result.NeedsNewSection()) << depth;
  }
  EXPECT_TRUE(BendingEntry(Beam30By60, B25Bst420, {10, -500}).NeedsNewSection());
  // 1e35 still fits a float, whose largest value is about 3.4e38. At the 175 000 per unit of
  // moment used in the hand calculation above it no longer does, and that must throw and not
  // return a result.
  EXPECT_THROW(BendingEntry(Beam30By60, B25Bst420, {1e35f}), RuntimeError);
}

// The picture ## pads the diameter to two places, hence the blank in "2φ 8"; the single # widens
// for counts of 10 and more.
std::vector<std::string> Texts(const std::vector<BarArrangement>& proposals) {
  std::vector<std::string> texts;
  for (const BarArrangement& bars : proposals)
    texts.push_back(Format("#{}##", bars.Count, "φ", bars.Diameter));
  return texts;
}

TEST(BarProposals, ListWhatCoversTheRequirement) {
  // The second argument limits the excess: every set listed has between 10 and 14 cm², for example
  // 2φ28 = 12.32 and 9φ14 = 13.85.
  EXPECT_THAT(Texts(BarProposals(10, 1.4f)), ElementsAre("2φ28", "4φ20", "5φ16", "6φ16", "7φ14", "8φ14",
                                                         "9φ14", "9φ12", "10φ12", "11φ12", "12φ12", "13φ10"));
  EXPECT_THAT(Texts(BarProposals(0.6f, 1.8f)), ElementsAre("2φ 8", "3φ 6"));
  // With 1.4 the upper limit is 0.84 cm², which 3φ6 = 0.848 just misses, while 2φ6 = 0.565 does
  // not cover 0.6. With 1.8 the limit is 1.08, so 2φ8 = 1.005 fits too.
  EXPECT_THAT(Texts(BarProposals(0.6f, 1.4f)), ElementsAre("3φ 6"))
      << "none in range: the smallest that covers";
  EXPECT_TRUE(BarProposals(610, 1.4f).empty());
  EXPECT_EQ(BarText(BarProposals(0.6f, 1.4f)[0]), " 3 Eisen φ 6 = .848 cm2");
}

TEST(BarProposals, RequireAtLeastTheMinimum) {
  const auto required = [](float as1, float as2, float area) {
    const BarRequirements result = RequiredBars({.AS1 = as1, .AS2 = as2}, area);
    // Bottom first, which follows AS2, then top, which follows AS1. The last two cases below have
    // the same AS2: without any AS1 the top gets 4.6, but an AS1 of 2 is taken as it is.
    return std::pair{result.BottomRequirement, result.TopRequirement};
  };
  const auto are = [](float bottom, float top) {
    return testing::Pair(testing::FloatEq(bottom), testing::FloatEq(top));
  };
  EXPECT_THAT(required(0, 0.9f, 0.2f), are(1.4f, 1.4f));
  EXPECT_THAT(required(0, 0.1f, 0.01f), are(0.6f, 0.6f));
  EXPECT_THAT(required(0, 30, 0.2f), are(30, 4.6f));
  EXPECT_THAT(required(2, 30, 0.2f), are(30, 2));
}

TEST(Shear, DesignsRangeTwoForEitherSign) {
  for (const float force : {100.0f, -100.0f}) {
    const ShearResult result =
        ShearEntry(ShearRelease::Rel0395, {.WebWidth = 20, .Depth = 60}, B25Bst420, force);
    // The lever arm is 0.85 · 55 = 46.75 cm, so τ0 = 1000 / (20 · 46.75). Range 2 reduces this to
    // 1.0695² / 1.8 = 0.635, and 175 · 0.635 · 20 / 420 gives the 5.296 below.
    EXPECT_NEAR(result.ShearStress, 1.0695f, 0.0001f);
    EXPECT_EQ(result.ShearRange, 2);
    EXPECT_EQ(result.Slab, SlabRange::Tau02);
    ASSERT_TRUE(result.Stirrups);
    EXPECT_NEAR(result.Stirrups->StirrupArea, 5.296f, 0.001f);
    // φ10 would need a spacing of 29.7 cm, above the 20 allowed, so the search goes on to φ8.
    EXPECT_EQ(result.Stirrups->StirrupDiameter, 8);
    EXPECT_NEAR(result.Stirrups->StirrupSpacing, 18.98f, 0.005f);
    EXPECT_EQ(result.Stirrups->MaxStirrupSpacing, 20);
    EXPECT_EQ(result.Stirrups->StirrupMesh, 317);
  }
}

TEST(Shear, NamesTheSlabRangeOfB15) {
  // 100 × 20 cm: z = 0.85 · 16 = 13.6 cm, so τ0 = Q / 136; the slab factor is 1 at 20 cm.
  // DIN 1045, table 13, gives B15 the slab limits 0.25, 0.35 and 1.2 MN/m².
  const Materials b15{ConcreteGradeTable[0], 420};
  // The stresses lie 0.01 to either side of each limit, so a wrong table entry or slab factor
  // moves at least one of them into another range.
  const std::pair<float, SlabRange> cases[] = {
      {0.24f, SlabRange::Tau011a}, {0.26f, SlabRange::Tau011b}, {0.34f, SlabRange::Tau011b},
      {0.36f, SlabRange::Tau02},   {1.19f, SlabRange::Tau02},   {1.21f, SlabRange::TooHigh},
  };
  for (const auto& [tau0, slab] : cases) {
    const ShearResult result =
        ShearEntry(ShearRelease::Rel0293, {.WebWidth = 100, .Depth = 20}, b15, 136 * tau0);
    EXPECT_NEAR(result.ShearStress, tau0, 1e-5f);
    EXPECT_EQ(result.Slab, slab) << tau0;
  }
}

TEST(Shear, RangeThreeNeedsThirtyCentimetres) {
  // d1 is 5 cm, so τ0 = 1000 / (20 · 17) = 2.94, above the 1.8 of B25: range 3 in a section of
  // only 25 cm.
  const ShearResult thin = ShearEntry(ShearRelease::Rel0395, {.WebWidth = 20, .Depth = 25}, B25Bst420, 100);
  TextBuffer out;
  WriteInadmissibleShear(out, thin);
  EXPECT_FALSE(thin.Stirrups);
  EXPECT_THAT(out.Text(), HasSubstr("do = 25  cm  < 30 cm  - Schubbereich 3 ist unzulässig !"));

  // τ0 = 1000 / (20 · 21.25) = 2.353, as = 175 · τ0 · 20 / 420 = 19.61; φ12 would stand 11.5 cm apart.
  const ShearResult deep = ShearEntry(ShearRelease::Rel0395, {.WebWidth = 20, .Depth = 30}, B25Bst420, 100);
  ASSERT_TRUE(deep.Stirrups);
  EXPECT_NEAR(deep.Stirrups->StirrupArea, 19.61f, 0.005f);
  EXPECT_EQ(deep.Stirrups->StirrupDiameter, 10);
  EXPECT_FLOAT_EQ(deep.Stirrups->MaxStirrupSpacing, 9);
  // No mesh for two reasons: the largest spacing of 9 cm is below 15, and 19.61 exceeds the
  // largest mesh area of 11.78.
  EXPECT_EQ(deep.Stirrups->StirrupMesh, 0);

  // d1 = 3 exceeds the depth of 2, so the lever arm is negative and the design stops before any
  // stress is computed.
  EXPECT_FALSE(ShearEntry(ShearRelease::Rel0395, {.WebWidth = 20, .Depth = 2}, B25Bst420, 100).Stirrups);
}

TEST(Shear, ReleasesDifferInTheWidth) {
  // The top flange makes the lever arm 55 − 10 / 2 = 50 cm.
  const SectionDimensions i_section{
      .TopWidth = 40, .TopDepth = 8, .TopHaunch = 4, .WebWidth = 20, .BottomWidth = 40, .Depth = 60};
  EXPECT_FLOAT_EQ(ShearEntry(ShearRelease::Rel0395, i_section, B25Bst420, 60).ShearStress, 0.6f);
  const ShearResult older = ShearEntry(ShearRelease::Rel0293, i_section, B25Bst420, 60);
  EXPECT_FLOAT_EQ(older.ShearStress, 0.3f);
  EXPECT_EQ(older.ShearRange, 1);
  EXPECT_EQ(older.Slab, SlabRange::Tau011b);
  // The width of 40 cm counts here as well: 175 · 0.4 · 0.3 · 40 / 420 = 2.
  EXPECT_FLOAT_EQ(older.Stirrups->StirrupArea, 2);
}

TEST(StrutAndTie, AgreesWithAHandCalculation) {
  // z = 0.85 · 2 · 20 = 34, Zo = 300 · 20 / 34, D = √(Zo² + 300²), c = 9.
  const StrutAndTie result = DesignStrutAndTie({300, 30, 20, 50}, {ConcreteGradeTable[3], 500});
  EXPECT_TRUE(result.IsCorbel() && result.StrutHolds());
  EXPECT_NEAR(result.TieForce, 176.47f, 0.005f);
  EXPECT_NEAR(result.Alpha, 59.534f, 0.001f);
  EXPECT_NEAR(result.StrutStress, 12890.9f, 0.05f);
  // 1000 · 45 / 2.1, which shows that entry 3 of the grade table is B45.
  EXPECT_NEAR(result.AllowedStress, 21428.6f, 0.05f);
  EXPECT_NEAR(result.TieSteel, 6.176f, 0.001f);
  // A load distance of 45 equals the static depth, so the slenderness is exactly 1, which must
  // still count as a corbel.
  EXPECT_TRUE(DesignStrutAndTie({300, 30, 45, 50}, B25Bst420).IsCorbel());
}

TEST(Polygon, AgreesWithClosedForms) {
  // A right triangle b = 6, h = 3: Iy,s = b·h³/36, Iz,s = h·b³/36, Iyz,s = −b²·h²/72; Mohr: 11.25 ∓ 8.1125.
  const auto triangle = PolygonSectionValues<double>({{0, 0}, {6, 0}, {0, 3}});
  EXPECT_EQ(triangle.A, 9);
  EXPECT_EQ(triangle.Ys, 2);
  EXPECT_EQ(triangle.Izs, 18);
  EXPECT_EQ(triangle.Iyzs, -4.5);
  EXPECT_NEAR(triangle.Alpha, -16.845, 0.001);
  EXPECT_NEAR(triangle.Iya, 3.1375, 0.0001);
  EXPECT_NEAR(triangle.Iza, 19.3625, 0.0001);
  // The centroidal value of 4.5 has been replaced by the smaller principal value.
  EXPECT_EQ(triangle.Iys, triangle.Iya);

  // A square away from the origin leaves rounding errors in Iyzs and in Izs − Iys. Unless both
  // count as 0, their quotient gives a meaningless angle.
  EXPECT_EQ(PolygonSectionValues<float>({{0.1f, 0}, {0.4f, 0}, {0.4f, 0.3f}, {0.1f, 0.3f}}).Alpha, 0);
  EXPECT_EQ(PolygonArea<double>({{0.1, 0.3}, {0.2, 0.6}, {0.7, 2.1}}), 0);
}

}  // namespace
}  // namespace dravok
