// What the input groups share while they run.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/common/frame_common.h"
#include "frame/common/number_list.h"
#include "frame/common/table_input.h"

namespace dravok::t2modul1 {

using namespace frame;

// In the order in which they run; the values are the numbers of the correction menu.
enum InputGroup {
  HeaderGroup = 1,
  NodeGroup,
  MemberGroup,
  SupportGroup,
  HingeGroup,
  SectionGroup,
  NodalLoadGroup,
  HingeLoadGroup,
  MemberLoadGroup,
  DisplacementGroup,
};

struct GroupRun {
  Console& Screen;
  FrameCommon& Common;
  Form InputForm;
  // The groups to run. One may add later ones that its change affects.
  std::set<int> GroupFlags;
  // Set by a group to break the run off.
  bool WantsCorrectionMenu = false;

  bool IsFirstInput() const { return InputForm == Form::FirstInput; }
};

inline const std::string NodeRowHeading = " Knoten Y   Z   X";

bool AskEnlargement(Console& console);

// For a row beyond a table of the system: if the user agrees, empty rows are added up to this count.
template <class Row>
Excess EnlargeSystem(GroupRun& run, std::vector<Row>& table, int count) {
  if (!AskEnlargement(run.Screen)) return Excess::ListDropped;
  table.resize(count);
  FitToSystem(run.Common.Loads, run.Common.System);
  return Excess::RowsAdded;
}

// For a row beyond any other table: leads to the correction menu.
Excess TableTooLarge(GroupRun& run);

// The members that get the same values; nothing when the user ends the groups.
std::optional<ListFlags> AskMemberGroup(Console& console, int group, int member_count);

}  // namespace dravok::t2modul1
