// The small sketch of a section's kind at the end of its printout.
#pragma once

#include "rcdesign/section.h"
#include "toolbox/paper.h"

namespace dravok::girder {

// The numbers are those of the dialog and of quer2.1ft.
enum class SectionSymbol { None, Slab, Square, T, Pi, DoubleT, Rectangle, Hat, OneSidedLedge, Cross, Wall };

SectionSymbol ProposeSectionSymbol(const SectionDimensions& dimensions);
void PrintSectionSymbol(Paper& paper, SectionSymbol symbol);

}  // namespace dravok::girder
