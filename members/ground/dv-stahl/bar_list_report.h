#pragma once

#include "members/ground/dv-stahl/bar_list.h"
#include "toolbox/session.h"

namespace dravok::stahl {

// Page by page, each with its wait for a key. The screen is clear afterwards.
void ShowBarList(Session& session, const BarList& list);

// Ejects the last sheet and resets the printer.
void PrintBarList(Paper& paper, const BarList& list);

}  // namespace dravok::stahl
