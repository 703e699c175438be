#pragma once

#include "members/ground/dv-stahl/bar_list.h"
#include "platform/console.h"
#include "toolbox/project_file_dialog.h"

namespace dravok::stahl {

// Both ask for drive and name, offer `last` and leave the answers in it. They throw if the file cannot
// be written, or cannot be read whole.
void SaveBarList(Console& console, FileChoice& last, const BarList& list);
BarList LoadBarList(Console& console, FileChoice& last);

}  // namespace dravok::stahl
