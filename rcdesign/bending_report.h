#pragma once

#include <string_view>

#include "platform/console.h"
#include "rcdesign/bending.h"
#include "toolbox/paper.h"

namespace dravok {

// Clears the screen; no key is awaited.
void ShowBendingResult(Console& console, const BendingResult& result);
void PrintBendingResult(Paper& paper, const BendingResult& result, std::string_view top_bar_text,
                        std::string_view bottom_bar_text);

// The blocks of the two, for a program that words the rest in its own way.

// Material, section and loads, and an empty line.
void WriteBendingInput(TextOut& out, const BendingResult& result);
void WriteUnsuitableSection(TextOut& out, const BendingResult& result);
// The heading of the required steel and the depths of the two zones.
void WriteZoneDepths(TextOut& out, const BendingResult& result);

}  // namespace dravok
