// The wall's printout, and those of its lines that the screen shows too.
#pragma once

#include "members/ground/dv-wink/wall_statics.h"
#include "toolbox/paper.h"

namespace dravok::wink {

// For a picture whose value may not exist.
Field ValueOrDashes(std::optional<float> value);

struct SectionTableStyle {
  int LabelWidth = 0;
  std::string_view BehindArea;
};

void WriteSections(TextOut& out, const WallResult& result, SectionTableStyle style);

// Three pages: inputs, results, reinforcement sketch.
void PrintWall(Paper& paper, const WallResult& result);

}  // namespace dravok::wink
