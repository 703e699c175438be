#pragma once

#include <string>
#include <vector>

#include "platform/sheets.h"

namespace dravok {

// A4 pages in PDF's standard fonts; box characters are drawn as lines, so that boxes close.
std::string SheetsAsPdf(const std::vector<Sheet>& sheets);

}  // namespace dravok
