// The section through a panel: (1) its anchor, (2) the upper and (3) the lower fastening.
#pragma once

#include <string_view>

#include "platform/text_out.h"

namespace dravok::fassa {

void WriteScreenSketch(TextOut& out);
void WritePaperSketch(TextOut& out, std::string_view caption);

}  // namespace dravok::fassa
