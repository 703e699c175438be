#pragma once

#include <string_view>

#include "members/precast/dv-lager/bearing_design.h"
#include "toolbox/paper.h"

namespace dravok::lager {

// Underlined, between two empty lines; the title colour stays on.
void WriteScreenHeading(TextOut& out, std::string_view heading);

// Series and thickness over a rule of the given character, then an empty line.
void WriteBearingType(TextOut& out, const BearingTask& task, std::string_view rule);
void WriteMaxBearingSize(TextOut& out, std::string_view indent, const BearingTask& task);
void WriteRotationClass(TextOut& out, std::string_view indent, float rotation_class);

void WriteHorizontalScreen(TextOut& out, float horizontal_force, const std::optional<Dowel>& dowel);
// The bearing found, or that there is none.
void WriteResultScreen(TextOut& out, const BearingDesign& design, bool is_size_chosen);

// One whole sheet.
void PrintBearing(Paper& paper, const BearingDesign& design);

}  // namespace dravok::lager
