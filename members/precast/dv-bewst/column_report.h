#pragma once

#include "members/precast/dv-bewst/column_bars.h"
#include "platform/text_out.h"

namespace dravok::bewst {

// Ten rows for each face, with an empty one between them.
void WriteProposals(TextOut& out, const ColumnSection& section);

// The chosen bars and the stirrup sketch.
void WriteColumn(TextOut& out, const ColumnDesign& design);

}  // namespace dravok::bewst
