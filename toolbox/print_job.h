#pragma once

#include <functional>

#include "toolbox/session.h"

namespace dravok {

// The print dialog. It sets the job lines of the page header, keeps them in drucken.1ft for the next
// program, and tells whether to print.
bool AskPrintJob(Session& session);

// The same for a program that has a correction question of its own.
bool AskPrintJob(Session& session, const std::function<bool()>& wants_correction);

}  // namespace dravok
