#pragma once

#include <string_view>

#include "shell/dv-text/viewer_text.h"
#include "toolbox/paper.h"

namespace dravok::text {

void WriteViewerHeading(TextOut& out, std::string_view title);

// One sheet, beginning with the slot below `top_line` as the screen does.
void PrintTextPage(Paper& paper, std::string_view title, const ViewerText& text, int top_line);

void PrintWholeText(Paper& paper, const ViewerText& text);

}  // namespace dravok::text
