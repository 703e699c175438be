/*
 * Keeps the tables of a load case as long as those of its system, and its counts no lower than the
 * number of loaded rows.
 */
#include "frame/statics/model.h"

#include <algorithm>

namespace dravok::frame {
namespace {

template <size_t Size>
void Raise(int& count, const std::vector<std::array<double, Size>>& table) {
  // A larger count stays: 3 with two loaded rows remains 3, with four it becomes 4.
  count = std::max(count, static_cast<int>(std::count_if(table.begin(), table.end(), IsLoaded<Size>)));
}

}  // namespace

void FitToSystem(LoadCase& loads, const FrameSystem& system) {
  // Existing rows keep their place and values; surplus rows at the end are lost.
  loads.NodalLoad.resize(system.Nodes.size());
  loads.HingeLoads.resize(system.HingeMembers.size());
  loads.MemberLoad.resize(system.Members.size());
  loads.PrescribedDisplacement.resize(system.Nodes.size());
}

LoadCase NoLoads(const FrameSystem& system) {
  LoadCase loads;
  FitToSystem(loads, system);
  return loads;
}

void RaiseCounts(LoadCase& loads) {
  Raise(loads.NQ, loads.NodalLoad);
  Raise(loads.NGL, loads.HingeLoads);
  Raise(loads.NP, loads.MemberLoad);
  Raise(loads.NZ, loads.PrescribedDisplacement);
}

}  // namespace dravok::frame
