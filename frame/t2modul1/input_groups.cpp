/*
 * Runs the ten input dialogs in a fixed order, either for a first input or for a correction of
 * chosen groups. The entry functions pass a set of group numbers down to RunInputGroups, which
 * calls the matching dialogs with one shared GroupRun. The run stops as soon as
 * WantsCorrectionMenu is set in it. A first input then hands over to CorrectionMenu, which asks
 * for groups until a run gets through unbroken.
 */
#include "frame/t2modul1/input_groups.h"

#include "frame/common/header_dialog.h"
#include "frame/common/menus.h"
#include "frame/t2modul1/geometry_input.h"
#include "frame/t2modul1/hinge_input.h"
#include "frame/t2modul1/load_input.h"
#include "frame/t2modul1/section_input.h"
#include "frame/t2modul1/support_input.h"

namespace dravok::t2modul1 {
namespace {

void InputProjectHeader(GroupRun& run) {
  InputHeader(run.Screen, run.Common.Heading, run.InputForm, run.Common.WorkPath);
}

// In the order of InputGroup.
constexpr std::array GroupDialogs{InputProjectHeader, InputNodes,        InputMembers,    InputSupports,
                                  InputHinges,        InputSections,     InputNodalLoads, InputHingeLoads,
                                  InputMemberLoads,   InputDisplacements};

// False if a group broke the run off.
bool RunInputGroups(Console& console, FrameCommon& common, Form form, const std::set<int>& groups) {
  GroupRun run{console, common, form, groups};
  // The set picks the groups but not their order: for a choice of 9 and 2 the loop still reaches 2
  // first, so member loads are entered against the corrected nodes.
  for (int group = HeaderGroup; group <= DisplacementGroup && !run.WantsCorrectionMenu; ++group) {
    if (run.GroupFlags.contains(group)) GroupDialogs[group - HeaderGroup](run);
  }
  return !run.WantsCorrectionMenu;
}

bool RunFirstInput(Console& console, FrameCommon& common, const std::set<int>& groups) {
  if (RunInputGroups(console, common, Form::FirstInput, groups)) return true;
  CorrectionMenu(console, common);
  return false;
}

std::set<int> AskGroupsToCorrect(Console& console) {
  console.Clear();
  console.Locate(7);
  console.Underlined("Keine weitere Änderung                         (RET)     = 0");
  console.Lines({"Kopfleiste ändern       = 1    Materialkenngrössen       = 6",
                 "Koordinaten             = 2    Knotenlasten              = 7",
                 "Stab-Knotennumerrierung = 3    Knotenl.-Zwischengelenken = 8",
                 "Lagerbedingungen        = 4    Stabbelastung             = 9",
                 "Stäbe- Zwischengelenke  = 5    Zwangsverformungen        =10"});
  console.Rule("-", 60);
  return AskGroupNumbers(console, "Ihre Wahl (0/1/2/3/.../8/9/10)                           = ");
}

}  // namespace

bool InputSystem(Console& console, FrameCommon& common) {
  return RunFirstInput(console, common,
                       {HeaderGroup, NodeGroup, MemberGroup, SupportGroup, HingeGroup, SectionGroup});
}

void InputLoadCase(Console& console, FrameCommon& common) {
  // The load dialogs store only what is typed and rely on the rest being unloaded, so the loads
  // are reset first, and the system must be in place by then.
  common.Loads = NoLoads(common.System);
  RunFirstInput(console, common, {NodalLoadGroup, HingeLoadGroup, MemberLoadGroup, DisplacementGroup});
}

void CorrectionMenu(Console& console, FrameCommon& common) {
  // An empty choice runs no dialog and returns true, which closes the menu. A run that was broken
  // off asks for the groups anew.
  while (!RunInputGroups(console, common, Form::Correction, AskGroupsToCorrect(console))) {
  }
}

}  // namespace dravok::t2modul1
