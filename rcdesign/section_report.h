// The lines that the bending and the shear reports have in common.
#pragma once

#include <string_view>

#include "rcdesign/materials.h"
#include "rcdesign/section.h"
#include "toolbox/paper.h"

namespace dravok {

// Banner and underlined title at the top of a result screen.
void WriteModuleHeading(TextOut& out, std::string_view banner, std::string_view title);
// The title of a printed result.
void PrintResultHeading(Paper& paper, std::string_view title);

void WriteMaterialLine(TextOut& out, const Materials& materials);
void WriteSectionLine(TextOut& out, const WorkingSection& section);
void WriteNewSectionAdvice(TextOut& out);

// The dimensions as the reports show them: 12.38 becomes 12.3.
WorkingSection CutToOneDecimal(WorkingSection section);

}  // namespace dravok
