/*
 * Asks for the support nodes and their fixed directions, and corrects them. The data lives in two
 * places that must agree: SupportNodes lists the nodes, and Fixed in each node holds the
 * directions. A first input fills both and warns if nothing holds the frame in the first
 * direction. The correction sorts the list before each display, because SupportTable walks through
 * nodes and supports side by side, and row numbers refer to that sorted order.
 */
#include "frame/t2modul1/support_input.h"

#include <algorithm>
#include <utility>

#include "frame/common/prompts.h"
#include "frame/t2modul1/listings.h"
#include "platform/number_form.h"
#include "platform/text.h"

namespace dravok::t2modul1 {
namespace {

using Restraints = std::array<bool, DofPerNode>;

const std::string Legend = "Lager  fest=1, frei=0";
const TextLines FirstInputHeading{"Vorschläge                 Y Z X        Y Z X        Y Z X",
                                  "Eingabe T1,T2 od.T3   T1 : 0 1 0   T2 : 1 1 0   T3 : 1 1 1", "", Legend,
                                  NodeRowHeading};

Restraints FromCodes(const NodeVector& codes) {
  // Only an exact 1 fixes a direction; 0, 2 or any other number leaves it free.
  return {codes[0] == 1, codes[1] == 1, codes[2] == 1};
}

Restraints AskRestraints(Console& console, int node) {
  const std::string answer = console.AskText("      T1,T2 od.T3 ?  (Ti/RET) = ");
  if (ContainsAny(answer, "Tt")) {
    if (answer.ends_with('3')) return {true, true, true};
    // T1 gives 0 1 0 and T2 gives 1 1 0. Any other ending except 3 is taken like T1, so T5 also
    // fixes the second direction alone.
    return {answer.ends_with('2'), true, false};
  }
  ShowRowNumber(console, node);
  return FromCodes(InputRow<3>(console));
}

void AskSupport(Console& console, FrameSystem& system, int row) {
  double typed = 0;
  AskUntilValid(console, [&] {
    typed = console.AskNumber<double>(" ");
    // The number is checked as typed, before it is cut to an integer, since it serves as an index
    // into Nodes below.
    return IsRowNumber(typed, system.N());
  });
  const int node = TruncateToInt(typed);
  system.SupportNodes[row - 1] = node;
  system.Nodes[node - 1].Fixed = AskRestraints(console, node);
}

void AskAllSupports(Console& console, FrameSystem& system) {
  // The new rows hold 0, which is no node number, until AskSupport fills them one by one.
  system.SupportNodes.resize(AskRowCount(console, SupportCountLabel));
  console.Line(ShortRule);
  WriteLines(console, FirstInputHeading);
  InputRows(console, system.NR(), 8,
            Joined({CountLine(SupportCountLabel, system.NR()), ShortRule}, FirstInputHeading),
            [&](int row) { AskSupport(console, system, row); });
}

void WarnIfFreeToSlide(Console& console, const FrameSystem& system) {
  // Looks at the first direction alone. It is a warning and not a barrier: the input goes on to
  // the correction table, where a support can be changed.
  if (std::ranges::any_of(system.Nodes, [](const Node& node) { return node.Fixed[0]; })) return;
  console.Clear();
  console.Locate(5);
  console.Rule("-", 42);
  console.Lines({"Mindestens 1 Auflager muss 2-wertig sein !", "Bitte sofort 1 Auflager neu definieren   !"});
  console.Rule("-", 42);
  FrameWaitKey(console);
}

// The supports are sorted. While a new one waits at the front for its node, none is shown.
Table SupportTable(const FrameSystem& system) {
  Table table{.Heading = {CountLine(SupportCountLabel, system.NR()), ShortRule, Legend,
                          "         Y  Z  X   Korr.-Nr.:"}};
  const std::vector<int>& supports = system.SupportNodes;
  int next = 0;
  for (int node = 1; node <= system.N(); ++node) {
    std::string& row = table.Rows.emplace_back(Format("###", node));
    if (next == system.NR() || supports[next] != node) continue;
    // The number is the place in the sorted list, and the loop below skips repeated entries. For
    // supports 1, 1, 3 node 1 shows 1 and node 3 shows 3.
    row += Format("    {}########", SupportCodes(system.Nodes[node - 1], "###"), next + 1);
    while (next < system.NR() && supports[next] == node) ++next;
  }
  return table;
}

void CorrectSupport(Console& console, FrameSystem& system, int row) {
  const auto [node, codes] = InputNumberedRow(console, system.N());
  const int former = std::exchange(system.SupportNodes[row - 1], node);
  // The former node is freed only if no other row names it now. With rows 1 and 3, changing row 1
  // to node 3 frees node 1; changing row 2 to node 1 then leaves node 3 fixed, since row 1 holds
  // it. A new row held 0, which HasNode keeps out of the index.
  if (system.HasNode(former) && std::ranges::count(system.SupportNodes, former) == 0) {
    system.Nodes[former - 1].Fixed = {};
  }
  system.Nodes[node - 1].Fixed = FromCodes(codes);
}

}  // namespace

void InputSupports(GroupRun& run) {
  FrameSystem& system = run.Common.System;
  if (run.IsFirstInput()) {
    AskAllSupports(run.Screen, system);
    WarnIfFreeToSlide(run.Screen, system);
  }
  const auto sorted_listing = [&] {
    // Sorts the list itself and not a copy, so that a number read from the screen picks the same
    // row in CorrectSupport.
    std::ranges::sort(system.SupportNodes);
    return SupportTable(system);
  };
  // The new row sorts to the front, so the numbers in the list no longer hold.
  const auto add_one = [&](int /*row*/) {
    EnlargeSystem(run, system.SupportNodes, system.NR() + 1);
    return Excess::ListDropped;
  };
  CorrectTable(run.Screen, {.Listing = sorted_listing,
                            .RowCount = [&] { return system.NR(); },
                            .OnExcess = add_one,
                            .InputHeading =
                                [] {
                                  return TextLines{Legend, NodeRowHeading};
                                },
                            .AskRow = [&](int row) { CorrectSupport(run.Screen, system, row); }});
  // Rows that were added and never named.
  std::erase(system.SupportNodes, 0);
}

}  // namespace dravok::t2modul1
