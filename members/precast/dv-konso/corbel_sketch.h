#pragma once

#include "platform/text_out.h"
#include "rcdesign/strut_and_tie.h"

namespace dravok::konso {

// The labels of F, B, A and H stand on its lines 4, 6, 8 and 10.
void WriteInputSketch(TextOut& out);
void WriteSystemSketch(TextOut& out, const Corbel& corbel);

}  // namespace dravok::konso
