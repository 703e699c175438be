// The footing's printout, and those of its lines that the screen shows too.
#pragma once

#include <string>
#include <string_view>

#include "members/ground/fumo/footing_design.h"
#include "toolbox/paper.h"

namespace dravok::fumo {

// "<" or ">".
std::string_view LimitSign(bool is_within);

// The value, its sign and its limit.
std::string PressureAgainstLimit(const SoilResult& soil);
std::string EdgePressureAgainstLimit(const SoilResult& soil);

void WritePlateBars(TextOut& out, const PlateResult& plate, int empty_lines_between);

// The position text over a rule, between two empty lines.
void PrintPosition(Paper& paper, std::string_view position);

// Two pages; the second is left open for comments.
void PrintFooting(Paper& paper, const FootingDesign& design);

}  // namespace dravok::fumo
