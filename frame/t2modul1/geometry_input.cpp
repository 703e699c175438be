/*
 * Asks for the nodes and members of the frame and lets the user correct them. A first input fills
 * the whole table and then goes on to the same correction step that a later visit starts with.
 * Nodes come first, because they replace the system and members refer to them by number. When a
 * table grows, the load tables grow with it and the groups that depend on the new rows are marked
 * to run.
 */
#include "frame/t2modul1/geometry_input.h"

#include "frame/common/prompts.h"
#include "frame/t2modul1/listings.h"

namespace dravok::t2modul1 {
namespace {

const TextLines NodeInputHeading{"Nr.   Koordinaten", "  i    Y      Z"};
const TextLines MemberInputHeading{"Stab Knoten", "       Anfang  Ende"};

void AskNode(Console& console, FrameSystem& system, int number, bool is_straight) {
  Node& node = system.Nodes[number - 1];
  ShowRowNumber(console, number);
  if (is_straight) {
    // Z is not asked and keeps its value, which is 0 for the nodes just made by AskAllNodes.
    node.Y = console.AskNumber<double>("  Y= ");
  } else {
    const auto [y, z] = InputRow<2>(console);
    node.Y = y;
    node.Z = z;
  }
}

void AskAllNodes(Console& console, FrameSystem& system) {
  // Replaces the whole system, not just its nodes: members, supports, hinges and E go as well.
  // Numbers from the former system would otherwise point at unrelated new nodes.
  system = {.Nodes = std::vector<Node>(AskRowCount(console, NodeCountLabel))};
  console.Line(ShortRule);
  const bool is_straight = AskOffer(console, "Liegt ein gerader Durchlaufträger vor ?  (1/RET) = ");
  console.Line();
  WriteLines(console, NodeInputHeading);
  InputRows(console, system.N(), 18,
            Joined({CountLine(NodeCountLabel, system.N()), ShortRule}, NodeInputHeading),
            [&](int number) { AskNode(console, system, number, is_straight); });
}

Table NodeTable(const FrameSystem& system) {
  Table table{.Heading = {CountLine(NodeCountLabel, system.N()), ShortRule, "Nr.      Koordinaten",
                          "         Y         Z"}};
  int number = 0;
  for (const Node& node : system.Nodes) table.Rows.push_back(CoordinateRow(++number, node.Y, node.Z));
  return table;
}

void AskMember(Console& console, FrameSystem& system, int number) {
  system.Members[number - 1].Nodes = InputEndNodes(console, number, system.N());
}

// Rows added by an enlargement and never named, or consecutive numbering past the last node: such a member
// could neither be analysed nor read back from its file.
ListFlags MembersWithoutTheirNodes(const FrameSystem& system) {
  ListFlags rows;
  for (int number = 1; number <= system.NS(); ++number) {
    const auto [start, end] = system.Members[number - 1].Nodes;
    // Catches both cases: an unnamed row holds 0 and 0, and with 4 nodes and 4 members numbered
    // consecutively, member 4 runs from 4 to 5.
    if (!system.HasNode(start) || !system.HasNode(end)) rows.insert(number);
  }
  return rows;
}

void AskAllMembers(Console& console, FrameSystem& system) {
  system.Members.resize(AskRowCount(console, MemberCountLabel));
  console.Line(ShortRule);
  console.Write("Fortlaufende Stabnumerrierung von  1 bis {}", system.NS());
  if (AskOffer(console, "   (1/RET)   = ")) {
    // Member n runs from node n to n + 1, so n members need n + 1 nodes. That is not checked here
    // but by MembersWithoutTheirNodes during the correction.
    for (int number = 1; number <= system.NS(); ++number)
      system.Members[number - 1].Nodes = {number, number + 1};
    return;
  }
  WriteLines(console, MemberInputHeading);
  InputRows(console, system.NS(), 19,
            Joined({CountLine(MemberCountLabel, system.NS()), ShortRule}, MemberInputHeading),
            [&](int number) { AskMember(console, system, number); });
}

Table MemberTable(const FrameSystem& system) {
  Table table{
      .Heading = {CountLine(MemberCountLabel, system.NS()), ShortRule, "Stab Knoten", "    Anfang  Ende"}};
  int number = 0;
  for (const Member& member : system.Members) table.Rows.push_back(EndNodesRow(++number, member.Nodes));
  return table;
}

}  // namespace

void InputNodes(GroupRun& run) {
  FrameSystem& system = run.Common.System;
  if (run.IsFirstInput()) {
    AskAllNodes(run.Screen, system);
    // The old loads belong to nodes and members that are gone. The new load case has one row for
    // each node and none yet for members and hinges.
    run.Common.Loads = NoLoads(system);
  }
  const auto enlarge = [&](int count) {
    // New nodes are of use only once members reach them, and new members need a section, so both
    // groups are to follow.
    run.GroupFlags.insert({MemberGroup, SectionGroup});
    return EnlargeSystem(run, system.Nodes, count);
  };
  // The row count and listing are functions because the table can grow during the correction. Both
  // coordinates are asked here, even for a beam that was entered as straight.
  CorrectTable(run.Screen, {.Listing = [&] { return NodeTable(system); },
                            .RowCount = [&] { return system.N(); },
                            .OnExcess = enlarge,
                            .InputHeading = [] { return NodeInputHeading; },
                            .AskRow = [&](int number) { AskNode(run.Screen, system, number, false); }});
}

void InputMembers(GroupRun& run) {
  FrameSystem& system = run.Common.System;
  if (run.IsFirstInput()) {
    AskAllMembers(run.Screen, system);
    // The member table was resized directly, without EnlargeSystem, so the member loads must be
    // brought to its length here.
    FitToSystem(run.Common.Loads, system);
  }
  const auto enlarge = [&](int count) {
    run.GroupFlags.insert(SectionGroup);
    return EnlargeSystem(run, system.Members, count);
  };
  // The unfinished rows are worked out anew at each call, since a correction can complete a member
  // or an enlargement can add empty ones.
  CorrectTable(run.Screen, {.Listing = [&] { return MemberTable(system); },
                            .RowCount = [&] { return system.NS(); },
                            .OnExcess = enlarge,
                            .InputHeading = [] { return MemberInputHeading; },
                            .AskRow = [&](int number) { AskMember(run.Screen, system, number); },
                            .UnfinishedRows = [&] { return MembersWithoutTheirNodes(system); }});
}

}  // namespace dravok::t2modul1
