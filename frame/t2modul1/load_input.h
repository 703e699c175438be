// The four tables of a load case. Their first input expects a load case without loads.
#pragma once

#include "frame/t2modul1/group_run.h"

namespace dravok::t2modul1 {

void InputNodalLoads(GroupRun& run);
void InputHingeLoads(GroupRun& run);
void InputMemberLoads(GroupRun& run);
void InputDisplacements(GroupRun& run);

}  // namespace dravok::t2modul1
