#pragma once

#include "frame/t2modul1/group_run.h"

namespace dravok::t2modul1 {

// The first input of the nodes begins a new system.
void InputNodes(GroupRun& run);
void InputMembers(GroupRun& run);

}  // namespace dravok::t2modul1
