#pragma once

#include "girder/section_symbol.h"
#include "toolbox/session.h"

namespace dravok::girder {

// Proposes a symbol for the section, lets the user choose and prints the choice.
SectionSymbol ChooseSectionSymbol(Session& session, const SectionDimensions& dimensions);

}  // namespace dravok::girder
