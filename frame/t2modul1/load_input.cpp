/*
 * Asks for the four load tables of a load case and corrects them. In a first input each dialog
 * asks for a count, ends there if it is zero and otherwise reads the loads; after that, as in a
 * correction, CorrectLoads passes the table to CorrectTable. What is typed goes straight into
 * run.Common.Loads. Nodal and member loads are indexed by node or member number less one, hinge
 * loads by the row in HingeMembers.
 */
#include "frame/t2modul1/load_input.h"

#include "frame/common/prompts.h"
#include "frame/t2modul1/listings.h"

namespace dravok::t2modul1 {
namespace {

constexpr int InputRowsPerScreen = 19;
constexpr std::string_view NodalLoadCountLabel = "Zahl Lastknoten NQ=";
constexpr std::string_view DisplacementCountLabel = "Zahl der Knoten mit Zwangsverformungen NZ=";

const TextLines NodalLoadHeading{" Knotenlasten", ' ' + NodeRowHeading};
const TextLines MemberLoadHeading{"Stabbelastung", "vertikal horizontal", " Anfang  Ende Anfang  Ende"};
const TextLines DisplacementHeading{"Zwangsverformung", NodeRowHeading};

// A row beyond a load table makes room for one more in its count.
Excess RaiseAndLeave(GroupRun& run, int& count) {
  // The count stops at LargestCount, however often a row beyond the table is named.
  if (count < LargestCount) ++count;
  return TableTooLarge(run);
}

void CorrectLoads(GroupRun& run, TableCorrection table) {
  table.AfterRows = [&] { RaiseCounts(run.Common.Loads); };
  // Runs once before the first listing and, as AfterRows, again after corrections, so the counts
  // in the headings follow the loads that are present.
  table.AfterRows();
  CorrectTable(run.Screen, table);
}

void AskNodeValues(Console& console, std::vector<NodeVector>& table) {
  // The typed number chooses the entry, so 3,10,0,-2 stores 10, 0, -2 at index 2. A node typed
  // twice keeps the later values.
  const auto [node, values] = InputNumberedRow(console, Count(table));
  table[node - 1] = values;
}

void AskHingeLoads(Console& console, FrameCommon& common, int row) {
  const std::array<std::string_view, DofPerNode> prompts{" :FY= ", " :FZ= ", " : M= "};
  const int member = common.System.HingeMembers[row - 1];
  for (int k = 0; k < DofPerMember; ++k) {
    // Fixed directions are skipped and keep their value. With releases 0 0 1 0 1 0 the answers 7
    // and 8 land at k = 2 and k = 4, giving 0 0 7 0 8 0. The prompt repeats for the second end: k
    // = 4 takes prompt 1, FZ.
    if (!common.System.Members[member - 1].Releases[k]) continue;
    console.Write("Stab###", member);
    common.Loads.HingeLoads[row - 1][k] = console.AskNumber<double>(prompts[k % DofPerNode]);
  }
}

void AskMemberLoadGroups(Console& console, LoadCase& loads) {
  // One group may name several members, which all get the same load, so NP is an upper limit for
  // the groups. A missing list ends the input early, and a member named in two groups keeps the
  // later load.
  for (int group = 1; group <= loads.NP; ++group) {
    const std::optional<ListFlags> members = AskMemberGroup(console, group, Count(loads.MemberLoad));
    if (!members) return;
    console.Line();
    WriteLines(console, MemberLoadHeading);
    const TrapezoidalLoad load = InputRow<4>(console);
    for (const int member : *members) loads.MemberLoad[member - 1] = load;
  }
}

}  // namespace

void InputNodalLoads(GroupRun& run) {
  Console& console = run.Screen;
  LoadCase& loads = run.Common.Loads;
  // Built at each call, since NQ may have changed between two listings.
  const auto heading = [&] { return Joined({CountLine(NodalLoadCountLabel, loads.NQ)}, NodalLoadHeading); };
  if (run.IsFirstInput()) {
    console.Clear();
    console.Lines({CountLine(LoadCaseLabel, run.Common.LoadCaseNumber), ShortRule, ""});
    loads.NQ = AskCountOrNone(console, NodalLoadCountLabel);
    console.Line(ShortRule);
    if (loads.NQ == 0) return;
    WriteLines(console, NodalLoadHeading);
    InputRows(console, loads.NQ, InputRowsPerScreen, heading(),
              [&](int /*row*/) { AskNodeValues(console, loads.NodalLoad); });
  }
  const auto ask_node = [&](int node) {
    ShowRowNumber(console, node);
    loads.NodalLoad[node - 1] = InputRow<3>(console);
  };
  CorrectLoads(run, {.Listing = [&] { return NodalLoadTable(loads); },
                     .RowCount = [&] { return Count(loads.NodalLoad); },
                     .OnExcess = [&](int /*row*/) { return RaiseAndLeave(run, loads.NQ); },
                     .InputHeading = heading,
                     .AskRow = ask_node});
}

void InputHingeLoads(GroupRun& run) {
  Console& console = run.Screen;
  const FrameSystem& system = run.Common.System;
  LoadCase& loads = run.Common.Loads;
  if (system.NG() == 0) return;
  const auto ask_row = [&](int row) { AskHingeLoads(console, run.Common, row); };
  if (run.IsFirstInput()) {
    loads.NGL = AskCountOrNone(console, HingeLoadCountLabel);
    if (loads.NGL == 0) return;
    // NGL serves here only to tell none from some: the rows asked for are those of all NG hinged
    // members, because the loads are stored by hinge row.
    InputRows(console, system.NG(), InputRowsPerScreen, {CountLine(HingeLoadCountLabel, loads.NGL)}, ask_row);
  }
  const auto beyond_table = [&](int row) {
    // A number above NS names no member, so the way leads to enlarging the system. One from NG + 1
    // to NS lies only beyond the hinge list and is refused: with NG = 1 and NS = 2, row 2 is wrong
    // input and row 3 leaves.
    if (row > system.NS()) return RaiseAndLeave(run, loads.NGL);
    FrameWrongInput(console);
    return Excess::ListDropped;
  };
  CorrectLoads(run, {.Listing = [&] { return HingeLoadTable(system, loads); },
                     .RowCount = [&] { return system.NG(); },
                     .OnExcess = beyond_table,
                     .AskRow = ask_row});
}

void InputMemberLoads(GroupRun& run) {
  Console& console = run.Screen;
  LoadCase& loads = run.Common.Loads;
  if (run.IsFirstInput()) {
    loads.NP = AskCountOrNone(console, "Zahl belastete Stäbe NP=");
    console.Line(ShortRule);
    if (loads.NP == 0) return;
    AskMemberLoadGroups(console, loads);
  }
  const auto ask_member = [&](int member) {
    ShowRowNumber(console, member);
    loads.MemberLoad[member - 1] = InputRow<4>(console);
  };
  CorrectLoads(run, {.Listing = [&] { return MemberLoadTable(loads); },
                     .RowCount = [&] { return Count(loads.MemberLoad); },
                     .OnExcess = [&](int /*row*/) { return RaiseAndLeave(run, loads.NP); },
                     .InputHeading = [] { return MemberLoadHeading; },
                     .AskRow = ask_member});
}

void InputDisplacements(GroupRun& run) {
  Console& console = run.Screen;
  LoadCase& loads = run.Common.Loads;
  const auto heading = [&] {
    return Joined({CountLine(DisplacementCountLabel, loads.NZ)}, DisplacementHeading);
  };
  // The row number is ignored because the node is typed along with its values; that lets the same
  // function serve first input and correction.
  const auto ask_row = [&](int /*row*/) { AskNodeValues(console, loads.PrescribedDisplacement); };
  if (run.IsFirstInput()) {
    loads.NZ = AskCountOrNone(console, DisplacementCountLabel);
    if (loads.NZ == 0) return;
    WriteLines(console, DisplacementHeading);
    InputRows(console, loads.NZ, InputRowsPerScreen, heading(), ask_row);
  }
  // Rows are counted by NZ, not by nodes. With NZ = 0, naming row 1 raises NZ to 1 and leaves the
  // table; when the group is opened again, row 1 is accepted.
  CorrectLoads(run, {.Listing = [&] { return DisplacementTable(loads, CorrectionNumbers::With); },
                     .RowCount = [&] { return loads.NZ; },
                     .OnExcess = [&](int /*row*/) { return RaiseAndLeave(run, loads.NZ); },
                     .InputHeading = heading,
                     .AskRow = ask_row});
}

}  // namespace dravok::t2modul1
