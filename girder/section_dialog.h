#pragma once

#include "girder/girder_section.h"
#include "toolbox/session.h"

namespace dravok::girder {

// Asks for the eight dimensions beside a sketch, then shows the section to scale, until it is confirmed.
GirderSection SectionDimensionDialog(Session& session, const SectionDimensions& defaults);

// Which keys ask for the table of section values.
enum class TableOn { Yes, AnyButNo };

// The question that follows the dialog. Tells whether the table was shown.
bool OfferGaussTable(Console& console, const SectionValues& values, TableOn rule);

}  // namespace dravok::girder
