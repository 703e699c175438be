/*
 * Asks which member ends are released and keeps the hinge table, the members' releases and the
 * hinge loads in step. The hinge table holds only member numbers; the releases themselves are
 * stored in the members. AskHinge therefore updates both, and DropIdleEntries tidies table and
 * loads once the correction is over.
 */
#include "frame/t2modul1/hinge_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/t2modul1/listings.h"

namespace dravok::t2modul1 {
namespace {

constexpr std::string_view HingeRowHeading = " Stab Y   Z   X";

// Typed as 1 = held, 0 = free, and kept as |typed − 1|, of which 1 releases: so 2 releases too.
bool IsReleased(double typed) {
  // The comparison is exact: 3 gives 2 and 0.5 gives 0.5, so both count as held.
  return std::abs(typed - 1) == 1;
}

TextLines CountHeading(const FrameSystem& system) {
  return {CountLine(HingeCountLabel, system.NG()), LongRule};
}

void AskHinge(Console& console, FrameSystem& system, int row, Form form) {
  const bool is_first = form == Form::FirstInput;
  console.Lines({is_first ? "Stabanfang         fest=1, frei=0" : "Stabanfang", HingeRowHeading});
  const auto [member, start] = InputNumberedRow(console, system.NS(), " ");
  console.Lines({"", "Stabende", HingeRowHeading});
  console.Write("###{}", member, is_first ? " : " : "    ");
  const NodeVector end = InputRow<3>(console);
  console.Line();

  // The new number is stored before the count, so that this row no longer speaks for its former
  // member. If row 2 changes from member 4 to 7, member 4 loses its releases unless another row
  // still names it. A new row holds 0, which HasMember rejects.
  const int former = std::exchange(system.HingeMembers[row - 1], member);
  if (system.HasMember(former) && std::ranges::count(system.HingeMembers, former) == 0) {
    system.Members[former - 1].Releases = {};
  }
  // If two rows name the same member, the one typed last decides.
  system.Members[member - 1].Releases = {IsReleased(start[0]), IsReleased(start[1]), IsReleased(start[2]),
                                         IsReleased(end[0]),   IsReleased(end[1]),   IsReleased(end[2])};
}

void AskAllHinges(Console& console, FrameSystem& system) {
  console.Clear();
  system.HingeMembers.resize(AskCountOrNone(console, HingeCountLabel));
  console.Line(LongRule);
  InputRows(console, system.NG(), 2, CountHeading(system),
            [&](int row) { AskHinge(console, system, row, Form::FirstInput); });
}

// Rows that were added and never named go, and so do loads on components that are no longer released:
// they would be listed without acting.
void DropIdleEntries(FrameSystem& system, LoadCase& loads) {
  std::vector<EndVector> kept;
  for (int row = 0; row < system.NG(); ++row) {
    if (system.HingeMembers[row] == 0) continue;
    const Member& member = system.Members[system.HingeMembers[row] - 1];
    // Needs a load row for every hinge row, which FitToSystem provides on first input and
    // EnlargeSystem after an enlargement.
    EndVector& values = kept.emplace_back(loads.HingeLoads[row]);
    for (int k = 0; k < DofPerMember; ++k) {
      if (!member.Releases[k]) values[k] = 0;
    }
  }
  // Removes the same rows that the loop skipped, so that row i of the loads still belongs to row i
  // of the table.
  std::erase(system.HingeMembers, 0);
  loads.HingeLoads = std::move(kept);
}

}  // namespace

void InputHinges(GroupRun& run) {
  FrameSystem& system = run.Common.System;
  if (run.IsFirstInput()) {
    AskAllHinges(run.Screen, system);
    FitToSystem(run.Common.Loads, system);
    // A frame without hinges has nothing to correct. On a later visit the empty table is still
    // offered, so that hinges can be added.
    if (system.NG() == 0) return;
  }
  CorrectTable(run.Screen,
               {.Listing = [&] { return HingeTable(system, CorrectionNumbers::With); },
                .Rows = {17, 19},
                .RowCount = [&] { return system.NG(); },
                .OnExcess = [&](int count) { return EnlargeSystem(run, system.HingeMembers, count); },
                .InputHeading = [&] { return CountHeading(system); },
                .AskRow = [&](int row) { AskHinge(run.Screen, system, row, Form::Correction); }});
  // Has to wait until the correction ends, because rows added by an enlargement hold 0 until they
  // are named.
  DropIdleEntries(system, run.Common.Loads);
}

}  // namespace dravok::t2modul1
