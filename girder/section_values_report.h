#pragma once

#include "girder/girder_section.h"
#include "platform/console.h"
#include "toolbox/paper.h"

namespace dravok::girder {

// Clears the screen; no key is awaited.
void ShowGaussSectionValues(Console& console, const SectionValues& values);
void PrintGaussSectionValues(Paper& paper, const SectionValues& values);

}  // namespace dravok::girder
