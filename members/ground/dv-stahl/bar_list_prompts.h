// This program's own forms of the toolbox's prompts.
#pragma once

#include "toolbox/session.h"

namespace dravok::stahl {

// Returns the number typed, which in a table names the field to correct.
float BarListAskCorrection(Console& console);

// Clears the screen after the key.
void BarListWaitForKey(Console& console);

bool BarListAskPrintJob(Session& session);

}  // namespace dravok::stahl
