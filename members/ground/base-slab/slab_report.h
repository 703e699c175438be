// What the screens and printouts of footings and retaining walls have in common.
#pragma once

#include <string_view>

#include "members/ground/base-slab/rect_bending.h"
#include "platform/console.h"
#include "toolbox/paper.h"

namespace dravok::ground {

void PrintWideHeading(Paper& paper, std::string_view title, std::string_view underline = "-");

// The second figure in a steel's name: "550" for BSt 500/550.
std::string_view TensileStrengthText(float beta_s);

// Shows the message and waits for Return if the section needs compression steel.
void WarnOfCompressionSteel(Console& console, const RequiredSteel& steel, std::string_view message);

}  // namespace dravok::ground
