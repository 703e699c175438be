// The blocks below their titles.
#pragma once

#include "girder/dv-bem1f/further_results.h"
#include "platform/text_out.h"

namespace dravok::girder::bem1f {

void WriteFurtherResults(TextOut& out, const FurtherResults& results);

void WriteNotchedEnd(TextOut& out, const NotchedEnd& end);
// For paper. The sketch begins beside the title's underline, so that is part of it.
void WriteNotchedEndWithSketch(TextOut& out, const NotchedEnd& end);

}  // namespace dravok::girder::bem1f
