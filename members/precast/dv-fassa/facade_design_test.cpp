/*
 * Pins the table lookup, the bending and the anchor choice to worked numbers, so that a changed
 * limit, factor or table value fails here. The KhTable tests check rows and the ks found in them,
 * the bending test checks a moment and the mark for compression steel, and the AnchorDesign tests
 * go from the choice of one part to the design of a whole panel. Several cases sit right on a
 * limit and so fix to which side the limit itself belongs.
 */
#include <gmock/gmock.h>

#include "members/precast/dv-fassa/anchor_design.h"
#include "members/precast/dv-fassa/kh_table.h"
#include "members/precast/dv-fassa/panel_bending.h"

namespace dravok::fassa {
namespace {

using testing::FieldsAre;
using testing::FloatNear;
using testing::Optional;

// Row numbers count from 1, the table index from 0. FieldsAre compares the floats for equality,
// not within a tolerance.
TEST(KhTable, AgreesWithThePublishedRows) {
  const std::pair<size_t, KhRow> rows[] = {
      {1, {{28.11f, 21.77f, 18.99f, 17.53f, 16.63f}, {8.03f, 4.21f, 3.53f}, 0.029f, 0.99f, 0.15f, 5}},
      {2, {{21.31f, 16.51f, 14.4f, 13.29f, 12.61f}, {8.06f, 4.22f, 3.55f}, 0.038f, 0.987f, 0.2f, 5}},
      {22, {{4.39f, 3.4f, 2.97f, 2.74f, 2.6f}, {8.54f, 4.47f, 3.76f}, 0.194f, 0.931f, 1.2f, 5}},
      {45, {{2.46f, 1.9f, 1.66f, 1.53f, 1.45f}, {9.6f, 5.03f, 4.22f}, 0.412f, 0.829f, 3.5f, 5}},
      {65, {{2.22f, 1.72f, 1.5f, 1.38f, 1.31f}, {10.25f, 5.37f, 4.51f}, 0.538f, 0.776f, 3.5f, 3}},
  };
  ASSERT_EQ(KhTable().size(), 65);
  for (const auto& [number, row] : rows) {
    EXPECT_THAT(KhTable()[number - 1],
                FieldsAre(row.Kh, row.Ks, row.Kx, row.Kz, row.ConcreteStrain, row.SteelStrain));
  }
}

// The grade picks the kh column: 3.4 in B25 and 2.97 in B35 both meet row 22 and give 3.76.
// Between rows ks is interpolated: in B45, 15.41 lies halfway between 17.53 and 13.29, so ks is
// 3.54, halfway between 3.53 and 3.55. A kh above the first row, such as 99, keeps that row's ks,
// and grade 60 reads the first column, as 15 does.
TEST(KhTable, GivesKsFromTheGradesColumn) {
  const struct {
    float Kh, Grade, Ks;
  } cases[] = {
      {99, 45, 3.53f},   {15.41f, 45, 3.54f}, {3.4f, 25, 3.76f},  {2.97f, 35, 3.76f},
      {2.6f, 55, 3.76f}, {4.39f, 60, 3.76f},  {2.22f, 15, 4.51f},
  };
  for (const auto& [kh, grade, ks] : cases)
    EXPECT_THAT(KsFor(kh, grade), Optional(FloatNear(ks, 1e-5f))) << kh;
  // The first column ends at 2.22 in row 65; just below it there is no ks, and the result is
  // empty.
  EXPECT_FALSE(KsFor(2.219f, 15));
}

TEST(PanelBending, MarksTheCasesThatNeedCompressionSteel) {
  // l = 5 m and h = 3 cm: kh is 1.62, 1.24 and 1.14 against the limit 1.38 of B45, the default.
  const PositionRecord position{.Width = 2,
                                .Height = 5.2f,
                                .ScrewDistance = 0.1f,
                                .OpeningWidth = 1,
                                .OpeningHeight = 2.08f,
                                .StaticDepth = 0.03f};
  // The span is 5.2 less H1 and the default H4, 0.1 each. The second case adds pressure and
  // suction: (1.1 + 0.77) * 5² / 8 = 5.844, so kh = 3 / √5.844 = 1.24. The grade 0 makes the
  // default apply.
  const PanelBending bending = FacadePanelBending(position, {1.1f, 0.77f, 2.2f}, 0);
  EXPECT_FALSE(bending.Cases[0].NeedsCompressionSteel);
  EXPECT_THAT(bending.Cases[1], FieldsAre(FloatNear(5.844f, 0.001f), FloatNear(1199.99f, 0.005f), true));
}

// A load equal to a step already takes the next one: 4.99 gets step 5, but 5 gets 7.5. At 30 there
// is no higher step, so the step stays 30 and the anchor counts as overloaded.
TEST(AnchorDesign, PanelAnchorFollowsLoadAndWallDistance) {
  const struct {
    float Load, WallDistance, Step, InstallationOfType2, EmbedmentOfType1;
  } cases[] = {
      {4.99f, 0.16f, 5, 0.78f, 0.48f}, {5, 0.15f, 7.5f, 0.78f, 0.38f},   {11, 0.1f, 15, 0.72f, 0.22f},
      {17, 0.09f, 18, 0.65f, 0.24f},   {29.9f, 0.12f, 30, 0.72f, 0.46f}, {30, 0.2f, 30, 0.87f, 0.63f},
  };
  for (const auto& [load, distance, step, installation, embedment] : cases) {
    SCOPED_TRACE(load);
    const PanelAnchor embedded = ChoosePanelAnchor(load, AnchorType::EmbeddedPart, distance);
    EXPECT_EQ(embedded.LoadStep, step);
    EXPECT_EQ(embedded.InstallationHeight, installation);
    EXPECT_EQ(embedded.IsOverloaded(), load == 30);
    EXPECT_EQ(ChoosePanelAnchor(load, AnchorType::DowelOrChannel, distance).EmbedmentHeight, embedment);
  }
}

// Channel, wind anchor and bolt change at limits of their own: at 6.31 the wind anchor is past its
// largest size while the channel is still 40/22. The pair 3.57 and 3.58 encloses the limit at
// which both parts leave the standard.
TEST(AnchorDesign, LowerFasteningGrowsAboveEachLimit) {
  const std::pair<float, LowerFastening> cases[] = {
      {1, {8, {"28/15", false}, {"2.5", false}}},        {2.56f, {8, {"28/15", false}, {"3.5", false}}},
      {3.57f, {9, {"28/15", false}, {"3.5", false}}},    {3.58f, {9, {"38/17", true}, {"5.0", true}}},
      {5.11f, {11, {"40/22", true}, {"6.0", true}}},     {6.31f, {12, {"40/22", true}, {">6.0!", true}}},
      {8.41f, {14, {">40/22!", true}, {">6.0!", true}}},
  };
  const auto is = [](StockPart part) { return FieldsAre(part.Size, part.IsAboveStandard); };
  for (const auto& [force, parts] : cases) {
    EXPECT_THAT(ChooseLowerFastening(force),
                FieldsAre(parts.BoltDiameter, is(parts.Channel), is(parts.WindAnchor)))
        << force;
  }
}

// The panel of 1 x 6 x 0.12 m weighs 18 kN, and its one anchor takes the load undivided. The wind
// gives 1.1 * 6 / 2 = 3.3, with a minus sign because pressure is negative.
TEST(AnchorDesign, APilastersFasteningsCarryTheForcesShown) {
  // 1.1 kN/m² on 6 m², shared by one fastening at the top and one at the bottom.
  const AnchorDesign design = FacadeAnchorDesign({{.HeightClass = 3, .Height = 6}, PanelKind::Pilaster});
  // Must stop the test if it fails, since the lines below dereference Fastenings.
  ASSERT_TRUE(design.Fastenings);
  EXPECT_FLOAT_EQ(design.Anchor.Load, 0.98f * 18);
  EXPECT_FLOAT_EQ(design.Fastenings->Forces.PressureBottom, -3.3f);
  EXPECT_EQ(design.Fastenings->Lower.WindAnchor.Size, "3.5");
}

TEST(AnchorDesign, TheHeightsMustFitIntoThePanel) {
  const auto fits = [](float height, float h1, float h4, AnchorType type) {
    const PositionRecord position{.Height = height, .SupportDistance = h4, .ScrewDistance = h1};
    return FacadeAnchorDesign({position, PanelKind::Normal, type}).Fastenings.has_value();
  };
  // In these three cases H1 and H4 use up the whole height, as in 0.8 - 0.1 - 0.7 = 0, and a
  // remainder of zero does not fit.
  EXPECT_FALSE(fits(0.2f, 0.1f, 0.1f, AnchorType::DowelOrChannel));
  EXPECT_FALSE(fits(0.8f, 0.1f, 0.7f, AnchorType::DowelOrChannel));
  EXPECT_FALSE(fits(0.85f, 0.15f, 0.7f, AnchorType::DowelOrChannel));
  // The pendulum takes 0.53 m.
  EXPECT_FALSE(fits(0.72f, 0.1f, 0.1f, AnchorType::EmbeddedPart));
  // 0.73 - 0.1 - 0.1 leaves just the 0.53 m, which is enough; 0.72 above is 1 cm short.
  EXPECT_TRUE(fits(0.73f, 0.1f, 0.1f, AnchorType::EmbeddedPart));
}

}  // namespace
}  // namespace dravok::fassa
