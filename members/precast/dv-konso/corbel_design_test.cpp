/*
 * Checks the loop proposals and the corbel calculations directly, without dialogue or printer,
 * against values worked out by hand. A corbel is given as load in kN, then width, load distance
 * and height in cm. Where a limit decides the result, inputs just inside and just outside it are
 * paired, so that a changed constant or comparison shows up.
 */
#include "members/precast/dv-konso/corbel_design.h"

#include <gmock/gmock.h>

#include "platform/text_out.h"
#include "rcdesign/strut_and_tie_report.h"

namespace dravok::konso {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// 420 N/mm² is the 42 000 N/cm² that turns forces in N into steel areas in cm² below.
constexpr Materials B25Bst420{ConcreteGradeTable[1], 420};

std::vector<std::string> Texts(const std::vector<Loops>& proposals) {
  std::vector<std::string> texts;
  for (const Loops& loops : proposals) texts.push_back(Format("#φ##", loops.Count, loops.Diameter));
  return texts;
}

TEST(Loops, CoverTheRequirementWithinTheirWindow) {
  // 5 to 10 cm² are n · ds² from 319 to 636.
  EXPECT_THAT(Texts(TopLoopProposals(5)),
              ElementsAre("1φ20", "1φ25", "2φ14", "2φ16", "3φ12", "3φ14", "4φ10", "4φ12", "5φ 8", "5φ10",
                          "6φ 8", "6φ10", "7φ 8", "8φ 8"));
  // Raised to 0.6 cm², and up to 3 cm²: n · ds² from 39 to 190.
  EXPECT_THAT(Texts(BottomLoopProposals(0.1f)), ElementsAre("1φ 8", "1φ10", "1φ12", "2φ 6", "2φ 8"));
  // 8 · 2 · 3.14159 · 2.8² / 4 = 98.52 cm² is the largest proposal there is, so 98.5 has one
  // answer and 98.6 none.
  EXPECT_THAT(Texts(TopLoopProposals(98.5f)), ElementsAre("8φ28"));
  EXPECT_TRUE(TopLoopProposals(98.6f).empty());
  // 2 loops φ 14 are 4 · 3.14159 · 1.4² / 4 = 6.157516 cm², just short of 6.15752.
  EXPECT_THAT(Texts(TopLoopProposals(6.1575f)), Contains("2φ14"));
  EXPECT_THAT(Texts(TopLoopProposals(6.15752f)), Not(Contains("2φ14")));
}

TEST(CorbelDesign, GivesTheStrutAngleInDegreesAsRounded) {
  // z = 0.85 · 128 = 108.8 cm; atan(108.8 / 69) · 57.2958 = 57.617511°, where 180 / π gives 57.617490°.
  TextBuffer text;
  // Height 133 less 5 gives the 128. Only the third decimal tells the two factors apart: 57.618
  // against 57.617.
  WriteStrutAndTie(text, DesignTruss({100, 30, 69, 133}, B25Bst420));
  EXPECT_THAT(text.Text(), HasSubstr("         ->  alpha      = 57.618\n"));
}

TEST(CorbelDesign, CountsAFurtherBarFromAHundredth) {
  const float bar = 1.53938f;
  // A remainder of 0.009 bar is dropped, one of 0.011 costs a whole further bar.
  for (const auto& [bars, count] : {std::pair{0.0f, 0.0f}, {2.009f, 2}, {2.011f, 3}})
    EXPECT_EQ(CountBars(bars * bar).Count, count) << bars;
}

TEST(CorbelDesign, BottomLoopsCoverTheCompressionSteel) {
  // M = 240 kNm: D1 = (42 000 000 − 0.338·30·45²·1750) / 40 = 151 653 N, Z = 0.4345·30·45·1750 + D1.
  const CorbelDesign design{.Bending = Biegebemessung({200, 30, 100, 50}, B25Bst420, 20)};
  // M is 200 kN · (1.00 + 0.20) m. D1 / 42 000 = 3.611 cm² goes below, Z / 42 000 = 28.051 cm²
  // above.
  EXPECT_NEAR(design.BottomRequirement(), 3.611f, 0.001f);
  EXPECT_NEAR(design.TopRequirement(), 28.051f, 0.001f);
  // 3 + 19 bars of 1.539 cm² in 1500 cm².
  EXPECT_NEAR(design.Bending->ReinforcementRatio, 2.258f, 0.001f);

  // 0.12 is a fifth of the 0.6 cm² minimum, not of the 0.1 given.
  EXPECT_FLOAT_EQ(CorbelDesign{.Truss = {.TieSteel = 0.1f}}.BottomRequirement(), 0.12f);
}

TEST(CorbelDesign, StirrupsHaveTheirLengthAndMesh) {
  // τ0 = 1300 / (30 · 38.25) = 1.133, as = 175 · τ0² / 1.8 · 30 / 420 = 8.91.
  const CorbelShear shear = Schubbemessung({130, 30, 20, 50}, B25Bst420);
  // Stirrups is an optional: stop here rather than dereference an empty one.
  ASSERT_TRUE(shear.Design.Stirrups);
  EXPECT_EQ(shear.Design.Stirrups->StirrupDiameter, 10);
  EXPECT_EQ(shear.Design.Stirrups->StirrupMesh, 513);
  EXPECT_EQ(shear.StirrupLength, 156);
}

}  // namespace
}  // namespace dravok::konso
