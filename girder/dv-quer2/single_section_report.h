#pragma once

#include "girder/dv-quer2/section_design.h"
#include "girder/girder_section.h"
#include "toolbox/paper.h"

namespace dravok::girder::quer2 {

// Begins a page and leaves it open for the symbol.
void PrintSection(Paper& paper, const GirderSection& section);

// A page of its own; none if nothing was designed.
void PrintDesign(Paper& paper, const SectionDesign& design);

}  // namespace dravok::girder::quer2
