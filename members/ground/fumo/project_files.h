// Positions kept under a name of their own, as .FUM files.
#pragma once

#include "members/ground/fumo/footing_record.h"
#include "platform/console.h"

namespace dravok::fumo {

// If the file cannot be read, the record keeps its values and only remembers the choice.
void LoadProject(Console& console, FootingRecord& record);
void SaveProject(Console& console, FootingRecord& record);

}  // namespace dravok::fumo
