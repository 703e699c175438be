// The installation's settings and the outside utilities.
#pragma once

#include "platform/programs.h"

namespace dravok::text {

// Both throw RuntimeError if their file cannot be written.
void SetUpScreenMode(Machine& machine);
void SetUpPrinterType(Console& console);

void OfferHardcopyUtility(Machine& machine);
void OfferMouseDriver(Machine& machine);

}  // namespace dravok::text
