/*
 * Checks the step solver, the mesh choice, the corbel's size and the span by direct calls, without
 * console or files. Most tests run a table of cases through one function, and the expected values
 * were chosen so that they can be followed by hand. Several rows sit right at a limit, where a
 * change from "above" to "at least" would show.
 */
#include "members/ground/dv-trepp/stair_design.h"

#include <gtest/gtest.h>

namespace dravok::trepp {
namespace {

TEST(StairGeometry, SolverComputesWhatIsMissing) {
  struct Case {
    const char* Name;
    Steps Typed;
    StepRun Run;
    Steps Solved;
    bool Fills;
  };
  const StairGeometry flight{.Length = 3, .Height = 2.52f, .RiserCount = 14};
  const StepRun treads = flight.TreadRun();
  // The tolerance is 0.01 % of 3 m, so sums from 2.9997 to 3.0003 m fill the run: 3.0002 passes,
  // 3.0004 and 2.9996 do not. In the overflow row 13 · 3e38 exceeds a float, and the solver hands
  // back its input.
  const Case cases[] = {
      {"15 equal treads", {0, 0, 0}, treads, {0.2f, 0.2f, 0.2f}, true},
      {"14 equal risers", {0, 0, 0}, flight.RiserRun(), {0.18f, 0.18f, 0.18f}, true},
      {"both ends", {0, 0.18f, 0}, treads, {0.33f, 0.18f, 0.33f}, true},
      {"the first", {0, 0.2f, 0.1f}, treads, {0.3f, 0.2f, 0.1f}, true},
      {"the last, typed negative", {0.25f, 0.2f, -1}, treads, {0.25f, 0.2f, 0.15f}, true},
      {"the general one", {0.3f, 0, 0.1f}, treads, {0.3f, 0.2f, 0.1f}, true},
      {"an end and the general one", {0.3f, 0, 0}, treads, {0.3f, 0, 0}, false},
      {"no general step to share the rest", {1, 0, 2}, {3, 0}, {1, 0, 2}, false},
      {"two negative ends", {0, 0.3f, 0}, treads, {-0.45f, 0.3f, -0.45f}, false},
      {"an end that overflows", {0, 3e38f, 0}, treads, {0, 3e38f, 0}, false},
      {"0.2 mm too long", {0.2002f, 0.2f, 0.2f}, treads, {0.2002f, 0.2f, 0.2f}, true},
      {"0.4 mm too long", {0.2004f, 0.2f, 0.2f}, treads, {0.2004f, 0.2f, 0.2f}, false},
      {"0.4 mm too short", {0.1996f, 0.2f, 0.2f}, treads, {0.1996f, 0.2f, 0.2f}, false},
  };
  for (const auto& [name, typed, run, expected, fills] : cases) {
    SCOPED_TRACE(name);
    const Steps solved = TreadSolver(typed, run);
    EXPECT_NEAR(solved.First, expected.First, 1e-6);
    EXPECT_NEAR(solved.General, expected.General, 1e-6);
    EXPECT_NEAR(solved.Last, expected.Last, 1e-6);
    EXPECT_EQ(StepsFill(solved, run), fills);
  }
}

// For AS2 = 10 a fifth is 2, so both meshes are 2.21; the remaining 7.79 needs bars of 10.26. An
// AS1 of 4.43 passes over the mesh of exactly 4.43, since an area has to lie above the
// requirement.
TEST(MeshProposal, MeshAndBarsCoverTheTensionSteel) {
  struct Case {
    float AS1;
    float AS2;
    MeshProposal Expected;
  };
  const Case cases[] = {
      {0, 10, {2.21f, 2.21f, "φ14/15"}},
      {0, 1, {1.31f, 1.31f, "φ6/20"}},
      {4.43f, 15, {5.13f, 3.77f, "φ16/15"}},
      // Without a bottom mesh the bars take all of AS2.
      {0, 26, {5.89f, {}, "φ20/10"}},
      {0, 40, {{}, {}, "φ28/15"}},
      {0, 61.58f, {}},
  };
  for (const auto& [as1, as2, expected] : cases) {
    const MeshProposal proposal = ProposeMeshReinforcement(as1, as2);
    EXPECT_EQ(proposal.TopMesh, expected.TopMesh) << as2;
    EXPECT_EQ(proposal.BottomMesh, expected.BottomMesh) << as2;
    EXPECT_EQ(proposal.ExtraBars, expected.ExtraBars) << as2;
  }
}

// In the first row the bottom end borrows the top's corbel: 0.3 · 66.6 / 2 = 9.99 cm and 0.24 ·
// 100 / 2 = 12 cm. The third has a length but no height, so its height is the mean landing of 25
// cm.
TEST(StairDesign, CorbelTakesItsSizeFromWhatTheEndsHave) {
  struct Case {
    Support Bottom;
    Support Top;
    float LoadDistance;
    float Height;
  };
  const Case cases[] = {
      {{0.2f, 0, 0}, {0.3f, 0.12f, 0.15f}, 9.99f, 12},
      {{0.2f, 0.1f, 0.2f}, {0.3f, -1, -1}, 13.32f, 10},
      {{0.2f, 0, 0.1f}, {0.3f, 0, 0}, 6.66f, 25},
      {{0.2f, 0, 0}, {0.3f, 0, 0}, 13.32f, 25},  // a third of the mean end tread
  };
  for (const auto& [bottom, top, load_distance, height] : cases) {
    const Corbel corbel = SupportCorbel({.Treads = {0.3f, 0.25f, 0.5f}, .Bottom = bottom, .Top = top}, 20);
    EXPECT_FLOAT_EQ(corbel.LoadDistance, load_distance);
    EXPECT_FLOAT_EQ(corbel.Height, height);
  }
}

TEST(StairDesign, UnequalEndsWeighWithTheirOwnLandings) {
  const StairGeometry flight{5.4f, 3.1f, 16, {0.5f, 0.28f, 0.9f}, {0.2f, 0.2f, 0.1f}, {0.2f}, {0.3f}};
  const StairSpan span = SpanOf(flight, 0.172f);
  // The slope is 4 m by 3 m: 1.15 · (5 · 0.5 + 7.5 · 0.9 + 25 · (0.028 + 0.172) · 5)
  EXPECT_FLOAT_EQ(span.Weight, 39.3875f);
  // The end treads count in full beside the slope: 0.5 + 0.9 + 5.
  EXPECT_FLOAT_EQ(span.StaticLength, 6.4f);
}

}  // namespace
}  // namespace dravok::trepp
