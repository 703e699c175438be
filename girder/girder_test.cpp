/*
 * Checks the section values against a sum worked out by hand, and the proposed symbol against a
 * table of proportions.
 */
#include <gmock/gmock.h>

#include "girder/girder_section.h"
#include "girder/section_symbol.h"

namespace dravok::girder {
namespace {

TEST(GirderSection, AgreesWithItsPartsBySteiner) {
  // Web 20·100 at z = 50; flange wings 40·10 at 95 and 20·15 at 7.5; haunch triangles, together 40·6/2 at
  // 88 and 20·9/2 at 18. A = 2910 cm², Sy = 152 430 cm³, Iy = 11 261 585 cm⁴.
  const SectionValues values = GaussSectionValues({60, 10, 6, 20, 40, 15, 9, 100});
  EXPECT_NEAR(values.A, 0.2910f, 1e-6f);
  // Half the bottom width of 40 cm, as the section is symmetrical and y starts at its left end.
  EXPECT_NEAR(values.Ys, 0.2f, 1e-6f);
  EXPECT_NEAR(values.Zs, 0.523814f, 2e-6f);
  // Steiner's term A · zs² is written as Sy · zs, since zs = Sy / A = 0.152430 / 0.2910. The
  // factor from cm⁴ to m⁴ is 10⁻⁸.
  EXPECT_NEAR(values.Iys, 0.11261585f - 0.152430f * 0.523814f, 1e-6f);
  EXPECT_EQ(values.Alpha, 0);
}

TEST(SectionSymbol, FollowsTheProportions) {
  struct Case {
    float Top, Web, Bottom, Depth;
    SectionSymbol Proposal;
  };
  using enum SectionSymbol;
  // Some neighbours enclose a limit: with a web of 20, a depth of 100 still gives Cross and 120
  // gives Wall.
  const Case cases[] = {
      {0, 30, 0, 60, Cross},      {0, 20, 0, 100, Cross},     {0, 20, 0, 120, Wall}, {20, 20, 20, 120, Wall},
      {30, 30, 0, 60, Rectangle}, {30, 30, 0, 30, Square},    {30, 30, 0, 20, Slab}, {100, 20, 20, 60, T},
      {120, 20, 0, 60, Pi},       {120, 20, 40, 60, DoubleT}, {0, 20, 60, 120, Hat}, {20, 20, 20, 60, Hat},
  };
  for (const auto& [top, web, bottom, depth, proposal] : cases) {
    // Flange depths and haunches stay 0, so the proposal rests on the three widths and the depth.
    EXPECT_EQ(ProposeSectionSymbol({.TopWidth = top, .WebWidth = web, .BottomWidth = bottom, .Depth = depth}),
              proposal)
        << top << ' ' << web << ' ' << bottom << ' ' << depth;
  }
}

}  // namespace
}  // namespace dravok::girder
