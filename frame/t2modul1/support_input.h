/*
 * Declares the dialog that enters and corrects the supports of a run.
 */
#pragma once

#include "frame/t2modul1/group_run.h"

namespace dravok::t2modul1 {

void InputSupports(GroupRun& run);

}  // namespace dravok::t2modul1
