// The way from a design program to the outside CAD program.
#pragma once

#include <array>
#include <string_view>

#include "toolbox/session.h"

namespace dravok {

// Where the instructions differ from program to program.
struct CadJob {
  std::string_view Batch;  // the outside batch that starts the CAD program
  std::string_view Macro;
  std::array<std::string_view, 2> Purpose;
  std::string_view MacroResult;
  std::string_view Reminder;
};

// Offers the CAD program; after a yes, shows what to type there and returns true.
bool OfferCad(Console& console, const CadJob& job);

// Writes dv-wahl2.bat and transfers to DVSTART2. Returns only after it has reported a failure.
void StartCad(Session& session, const CadJob& job);

}  // namespace dravok
