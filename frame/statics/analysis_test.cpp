/*
 * Checks the analysis against closed formulas, buckling loads, frames that cannot carry and the
 * equilibrium of random frames, and then checks the numbering of the equations. A Problem couples
 * a frame with its loads and solves it. The builders take and return problems by value, so a case
 * can nest them, as in a hinge put into a clamped beam that is then moved. The random frames
 * depend on the seed alone, so a failing seed can be run again.
 */
#include "frame/statics/analysis.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "frame/statics/reference_frame.h"

namespace dravok::frame {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

using Restraints = std::array<bool, 3>;
// The flags hold Y, Z and the turn, in that order.
constexpr Restraints Clamped{true, true, true};
constexpr Restraints Pinned{true, true, false};
// Held in Z only, so this end can slide along Y and turn.
constexpr Restraints Roller{false, true, false};
constexpr Restraints Free{};

struct Problem {
  FrameSystem System;
  LoadCase Loads;

  // Runs the first-order pass and feeds each result to the next pass. The numbering depends only
  // on the frame and its loads, so one serves all passes. A singular pass ends the loop, as it
  // leaves no axial forces to go on with.
  std::optional<FrameResults> Solve(int further_passes = 0) const {
    const Numbering numbering = NumberDegreesOfFreedom(System, Loads);
    std::optional<FrameResults> results = AnalyseFrame(System, Loads, numbering);
    for (; further_passes > 0 && results; --further_passes) {
      results = AnalyseFrame(System, Loads, numbering, *results);
    }
    return results;
  }

  // value() throws if the frame is singular, so a test that expects forces fails here.
  MemberResult First(int further_passes = 0) const { return Solve(further_passes).value().front(); }
};

Problem OneMember(Node start, Node end, double inertia) {
  // With E = 3E7, an inertia of 0.004 gives EI = 120000 and one of 0.002 gives 60000.
  const FrameSystem system{.Nodes = {start, end}, .Members = {{{1, 2}, 0.2, inertia}}, .E = 3E7};
  return {system, NoLoads(system)};
}

// 6 m, EI = 120000 kNm².
Problem Beam(Restraints start, Restraints end, TrapezoidalLoad load = {}) {
  Problem beam = OneMember({0, 0, start}, {6, 0, end}, 0.004);
  beam.Loads.MemberLoad[0] = load;
  return beam;
}

// A cantilever of 6 m, EI = 60000 kNm², with 10 kN sideways.
Problem Column(double compression) {
  // Node coordinates count Z upward, while loads in Z act downward. A positive load on the end at
  // Z = 6 therefore presses the column onto its clamp, and a negative one pulls it.
  Problem column = OneMember({0, 0, Clamped}, {0, 6, Free}, 0.002);
  column.Loads.NodalLoad[1] = {10, compression, 0};
  return column;
}

Problem HingedAtStart(Problem problem, double moment = 0) {
  // Component 2 is the turn at the start of the member. Each call also adds a row of hinge loads,
  // so a second call lists the same member twice.
  problem.System.Members[0].Releases[2] = true;
  problem.System.HingeMembers.push_back(1);
  problem.Loads.HingeLoads.push_back({0, 0, moment, 0, 0, 0});
  return problem;
}

Problem Moved(Problem problem, int node, NodeVector displacement) {
  // A component other than 0 is prescribed even at a node that is otherwise free; the components
  // left at 0 keep the node's own restraints.
  problem.Loads.PrescribedDisplacement[node - 1] = displacement;
  return problem;
}

// The four numbers are QA, QE, MA and ME. For the settlement, 6 · 120000 · 0.003 / 36 gives
// moments of 60, and (60 + 60) / 6 gives shears of 20. The hinge listed twice carries 8 + 0 and so
// must match the case listed once. The turned clamp leaves no forces, because the hinge lets the
// member stay straight.
TEST(Analysis, MeetsTheClosedFormsOfBeams) {
  const struct {
    const char* Name;
    Problem Given;
    std::array<double, 4> ShearsAndMoments;
  } cases[] = {
      {"triangle: qL/6, qL/3", Beam(Pinned, Roller, {0, 12, 0, 0}), {12, -24, 0, 0}},
      {"cantilever: qL²/6", Beam(Clamped, Free, {12, 0, 0, 0}), {36, 0, -72, 0}},
      {"no equations: qL²/12", Beam(Clamped, Clamped, {10, 10, 0, 0}), {30, -30, -30, -30}},
      {"hinge at a clamp: qL²/8",
       HingedAtStart(Beam(Clamped, Clamped, {10, 10, 0, 0})),
       {22.5, -37.5, 0, -45}},
      {"hinge moment: M/2 carried over", HingedAtStart(Beam(Clamped, Clamped), 8), {-2, -2, 8, -4}},
      {"hinge listed twice", HingedAtStart(HingedAtStart(Beam(Clamped, Clamped), 8)), {-2, -2, 8, -4}},
      {"hinge at a turned node", Moved(HingedAtStart(Beam(Clamped, Clamped)), 1, {0, 0, 0.01}), {0, 0, 0, 0}},
      {"free tip pushed: 3EIw/L²",
       Moved(Beam(Clamped, Free), 2, {0, 0.01, 0}),
       {100 / 6.0, 100 / 6.0, -100, 0}},
      {"settlement: 6EIw/L²", Moved(Beam(Clamped, Clamped), 2, {0, 0.003, 0}), {20, 20, -60, 60}},
  };
  for (const auto& [name, problem, expected] : cases) {
    const EndForces forces = problem.First().Forces;
    EXPECT_THAT((std::array{forces.QA, forces.QE, forces.MA, forces.ME}),
                Pointwise(DoubleNear(1E-9), expected))
        << name;
  }
}

TEST(Analysis, SecondOrderMeetsTheClosedForms) {
  // H·L·tan ε / ε, which is 106.41 kNm.
  const double eps = 6 * std::sqrt(2000.0 / 60000);
  // The axial force comes from the load on the tip alone, so it is the same in each pass and the
  // formula can be met this closely.
  EXPECT_NEAR(Column(2000).First(SecondOrderPasses).Forces.MA, -60 * std::tan(eps) / eps, 1E-8);
  // Tension, and compression up to ε = 0.1, change nothing.
  for (const double compression : {-2000.0, 16.6}) {
    // 16.6 kN lies just below the limit: 6 · √(16.6 / 60000) = 0.0998. The expected moment is the
    // first-order one, 10 · 6 = 60.
    EXPECT_NEAR(Column(compression).First(SecondOrderPasses).Forces.MA, -60, 1E-9);
  }

  // Timoshenko's beam-column: the ends of a simple beam under a triangular load turn by
  // q/(N·L)·L²·(1/(ε·sin ε) − 1/ε² − 1/6) and −q/(N·L)·L²·(1/ε² − 1/(ε·tan ε) − 1/3).
  Problem strut = Beam(Pinned, Roller, {0, 12, 0, 0});
  // The end node is pushed towards the start, hence the minus sign. N = 13333 kN follows from ε² =
  // N·L²/EI = 4.
  strut.Loads.NodalLoad[1] = {-4 * 120000.0 / 36, 0, 0};  // ε = 2
  // q/(N·L)·L² shortened to q·L/N, which is 72 / 13333 = 0.0054.
  const double factor = 12 * 6 / (4 * 120000.0 / 36);
  const EndVector turns = strut.First(SecondOrderPasses).EndDisplacements;
  EXPECT_NEAR(turns[2], factor * (1 / (2 * std::sin(2.0)) - 0.25 - 1 / 6.0), 1E-12);
  EXPECT_NEAR(turns[5], -factor * (0.25 - 1 / (2 * std::tan(2.0)) - 1 / 3.0), 1E-12);
}

TEST(Analysis, StopsBeyondTheBucklingLoad) {
  // Euler: π²EI/(2L)² = 4112 kN.
  EXPECT_TRUE(Column(4100).Solve(SecondOrderPasses));
  // The two loads enclose the limit of 4112 kN within about 0.3 %, so a small error in the
  // stiffness would show on one side or the other.
  EXPECT_FALSE(Column(4125).Solve(SecondOrderPasses));

  // Between clamps no pivot tells of it: 4π²EI/L² = 131595 kN.
  Problem strut = Beam(Clamped, {false, true, true});
  // The end can only slide along the axis. That leaves a single equation, in which bending has no
  // part. One further pass is enough, since the axial force is the given load.
  strut.Loads.NodalLoad[1] = {-131000, 0, 0};
  EXPECT_TRUE(strut.Solve(1));
  strut.Loads.NodalLoad[1] = {-132000, 0, 0};
  EXPECT_FALSE(strut.Solve(1));
}

// Except where a case replaces the whole beam or frees a node, both ends are clamped and there are
// no equations. Factoring then has nothing to refuse, and the other checks must find the fault. In
// the hinged case the turn of node 1 is an unknown that no member resists.
TEST(Analysis, CallsSingularWhatCannotCarry) {
  const std::pair<const char*, std::function<void(Problem&)>> faults[] = {
      {"no length", [](Problem& p) { p.System.Nodes[1].Y = 0; }},
      {"node 0", [](Problem& p) { p.System.Members[0].Nodes[0] = 0; }},
      {"node 3", [](Problem& p) { p.System.Members[0].Nodes[1] = 3; }},
      {"no modulus", [](Problem& p) { p.System.E = 0; }},
      {"no inertia", [](Problem& p) { p.System.Members[0].IY = 0; }},
      {"negative area", [](Problem& p) { p.System.Members[0].A = -1; }},
      {"overflow", [](Problem& p) { p.Loads.MemberLoad[0][0] = 1E308; }},
      {"sliding", [](Problem& p) { p = Beam(Roller, Roller); }},
      {"every member hinged", [](Problem& p) { p = HingedAtStart(Beam(Pinned, Clamped)); }},
      {"band width 1",
       [](Problem& p) {
         // Frees one component and takes away the area that would resist it, which leaves one
         // equation with a stiffness of 0.
         p.System.Nodes[1].Fixed[0] = false;
         p.System.Members[0].A = 0;
       }},
  };
  for (const auto& [name, spoil] : faults) {
    // Solvable as it stands, so a refusal can only come from what the case changes.
    Problem problem = Beam(Clamped, Clamped, {10, 10, 0, 0});
    spoil(problem);
    EXPECT_FALSE(problem.Solve()) << name;
  }
}

TEST(Analysis, FindsAMechanismThatRoundingHides) {
  // A stiff bar on one pin; at some slopes the last pivot comes out well above 0.
  for (int degrees = 1; degrees < 90; ++degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    Problem bar = OneMember({0, 0, Pinned}, {5 * std::cos(angle), 5 * std::sin(angle), Free}, 0.004);
    // With this area the bar is far stiffer along its axis than in bending, and rounding of the
    // large terms can hide that nothing stops it from turning about the pin. The load then has to
    // expose it in the balance test.
    bar.System.Members[0].A = 1E5;
    bar.Loads.NodalLoad[1] = {0, 10, 0};
    EXPECT_FALSE(bar.Solve()) << degrees;
  }
}

// Every node hangs rigidly on an earlier one, so further members may have any hinge.
Problem RandomFrame(unsigned seed) {
  std::mt19937 dice(seed);
  // Steps of a thousandth from −limit to +limit. The remainder is taken directly from the
  // generator, whose sequence the C++ standard fixes, so a seed gives the same numbers on each
  // platform.
  const auto real = [&](double limit) { return limit * (static_cast<double>(dice() % 2001) / 1000 - 1); };
  const auto below = [&](int limit) { return static_cast<int>(dice() % limit); };
  FrameSystem system{.Nodes = {{0, 0, Clamped}}, .E = 3E7};
  for (int node = 2; node <= 9; ++node) {
    system.Nodes.push_back({real(10), real(10), {below(5) == 0, below(5) == 0, below(5) == 0}});
    // The first member of each node is without hinges and leads to a lower node number, so a chain
    // of them ends at the clamped node 1. Area stays within 0.1 to 0.3 and inertia within 0.002 to
    // 0.006, both above 0.
    system.Members.push_back({{1 + below(node - 1), node}, 0.2 + real(0.1), 0.004 + real(0.002)});
    if (node < 3) continue;
    system.Members.push_back({{node, 1 + below(node - 1)}, 0.2, 0.003});
    system.Members.back().Releases[below(DofPerMember)] = true;
    // Members count from 1, so NS() is the number of the one just added.
    system.HingeMembers.push_back(system.NS());
  }
  LoadCase loads = NoLoads(system);
  for (NodeVector& load : loads.NodalLoad) load = {real(50), real(50), real(50)};
  for (TrapezoidalLoad& load : loads.MemberLoad) load = {real(9), real(9), real(9), real(9)};
  // The index runs from 1 to 8, which is nodes 2 to 9; the clamped node 1 is left out.
  loads.PrescribedDisplacement[1 + below(8)][below(3)] = 0.002;
  return {system, loads};
}

// What the nodes exert on a member's ends: to the right, downward and clockwise.
EndVector NodeActions(const EndForces& f, double c, double s) {
  // Turns forces along and across the member into the directions of the frame, c and s being the
  // cosine and sine of its slope. For a level member this gives −NA, −QA, MA, NE, QE, −ME.
  return {-f.NA * c - f.QA * s, f.NA * s - f.QA * c, f.MA, f.NE * c + f.QE * s, -f.NE * s + f.QE * c, -f.ME};
}

// Uses only end forces and loads, not the stiffness, so an error in the solver cannot cancel
// itself out here. Each member is tested for its two force sums and its moments about the start.
// What the nodes pass to the members is then taken from the nodal loads, and the remainder must
// vanish wherever no support can take it.
void ExpectEquilibrium(const Problem& frame) {
  const FrameResults results = frame.Solve().value();
  std::vector<NodeVector> rest = frame.Loads.NodalLoad;
  for (int m = 0; m < frame.System.NS(); ++m) {
    const Member& member = frame.System.Members[m];
    const double dy = frame.System.Nodes[member.Nodes[1] - 1].Y - frame.System.Nodes[member.Nodes[0] - 1].Y;
    const double dz = frame.System.Nodes[member.Nodes[1] - 1].Z - frame.System.Nodes[member.Nodes[0] - 1].Z;
    const EndVector p = NodeActions(results[m].Forces, dy / std::hypot(dy, dz), dz / std::hypot(dy, dz));
    const auto [qa, qb, ha, hb] = frame.Loads.MemberLoad[m];
    // The loads count per metre of height or of width, not along the slope, hence |dz| here and
    // |dy| below.
    EXPECT_NEAR(p[0] + p[3] + std::abs(dz) * (ha + hb) / 2, 0, 1E-6);
    EXPECT_NEAR(p[1] + p[4] + std::abs(dy) * (qa + qb) / 2, 0, 1E-6);
    // Moment of both trapezoids about the start. A load from 0 to 12 over a level 6 m gives 6 · 6
    // · 24 / 6 = 144, which is 36 kN at 4 m. One factor keeps its sign, so members that run to the
    // left turn the other way.
    const double load_moment = (dy * std::abs(dy) * (qa + 2 * qb) + dz * std::abs(dz) * (ha + 2 * hb)) / 6;
    EXPECT_NEAR(p[2] + p[5] + p[3] * dz + p[4] * dy + load_moment, 0, 1E-6);
    for (int k = 0; k < DofPerMember; ++k) {
      // The random frames set no hinge loads, so a released component must carry nothing.
      EXPECT_TRUE(!member.Releases[k] || std::abs(p[k]) < 1E-6);
      rest[member.Nodes[k / 3] - 1][k % 3] -= p[k];
    }
  }
  for (int node = 0; node < frame.System.N(); ++node) {
    for (int c = 0; c < DofPerNode; ++c) {
      // A support, or whatever forces a displacement, supplies the force that is missing here, so
      // such components are not tested.
      const bool is_held =
          frame.System.Nodes[node].Fixed[c] || frame.Loads.PrescribedDisplacement[node][c] != 0;
      EXPECT_TRUE(is_held || std::abs(rest[node][c]) < 1E-6) << "node " << node + 1;
    }
  }
}

TEST(Analysis, LeavesEveryNodeAndMemberOfRandomFramesInEquilibrium) {
  for (unsigned seed = 1; seed <= 50; ++seed) {
    SCOPED_TRACE(seed);
    ExpectEquilibrium(RandomFrame(seed));
  }
}

TEST(Analysis, ReversingAMemberChangesNoDisplacement) {
  for (unsigned seed = 1; seed <= 50; ++seed) {
    Problem frame = RandomFrame(seed);
    FrameResults expected = frame.Solve().value();
    // Each frame has 8 + 7 = 15 members, so 50 seeds reach every position in the list.
    const size_t m = seed % expected.size();
    const auto swap_ends = [](auto& values) {
      // Swaps the first half with the second: components 0 to 5 become 3, 4, 5, 0, 1, 2.
      // Displacements follow the directions of the frame and not of the member, so no sign
      // changes.
      std::rotate(values.begin(), values.begin() + values.size() / 2, values.end());
    };
    swap_ends(frame.System.Members[m].Nodes);
    swap_ends(frame.System.Members[m].Releases);
    swap_ends(expected[m].EndDisplacements);
    const auto [qa, qb, ha, hb] = frame.Loads.MemberLoad[m];
    // Each load pair is swapped within itself, because the first value belongs to the start of the
    // member. The two pairs keep their places.
    frame.Loads.MemberLoad[m] = {qb, qa, hb, ha};

    const FrameResults reversed = frame.Solve().value();
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_THAT(reversed[i].EndDisplacements, Pointwise(DoubleNear(1E-8), expected[i].EndDisplacements))
          << seed;
    }
  }
}

TEST(Numbering, PutsReleasedEndsRightAfterTheirNode) {
  FrameSystem system{.Nodes = {{0, 0, Clamped}, {3, 0, Free}, {6, 0, Pinned}},
                     .Members = {{{1, 2}}, {{2, 3}}}};
  system.Members[0].Releases[5] = system.Members[1].Releases[2] = true;
  LoadCase loads = NoLoads(system);
  loads.PrescribedDisplacement[1] = {0, 0.01, 0};
  const Numbering numbering = NumberDegreesOfFreedom(system, loads);
  // Node 2 takes 1 for Y, −1 for its prescribed Z and 2 for its own turn, which no member uses
  // here as both ends are released. Those ends follow with 3 and 4, before node 3 turns with 5.
  EXPECT_THAT(numbering.DofNumbers,
              ElementsAre(MemberDofs{0, 0, 0, 1, -1, 4}, MemberDofs{1, -1, 3, 0, 0, 5}));
  // The band width is the largest difference within a member plus 1: the second member joins 1 and
  // 5, which gives 5.
  EXPECT_THAT((std::array{numbering.F, numbering.FZ, numbering.B}), ElementsAre(5, 1, 5));
}

TEST(Numbering, KeepsTheBandOfLargeFramesNarrow) {
  ReferenceFrame tower(200);
  const Numbering numbering = NumberDegreesOfFreedom(tower.System, tower.Loads);
  EXPECT_EQ(numbering.F, 12600);
  // 12600 equations on 200 storeys are 63 for each, so the band spans little more than one storey,
  // however high the tower is.
  EXPECT_EQ(numbering.B, 66);
  EXPECT_TRUE(FitsInMemory(numbering));

  // A stay from the first storey to the top: 12600² entries are 1.18 GiB.
  tower.System.Members.push_back({{22, tower.System.N()}});
  EXPECT_FALSE(FitsInMemory(NumberDegreesOfFreedom(tower.System, tower.Loads)));
}

}  // namespace
}  // namespace dravok::frame
