// After each of these the polygon has section values: one without is sent back to its correction.
#pragma once

#include <string>

#include "frame/polyf/polygon_project.h"
#include "platform/console.h"

namespace dravok::polyf {

// From a file, or typed.
PolygonProject TakePolygon(Console& console, const std::string& work_path);

void PolygonCorrectionMenu(Console& console, PolygonProject& project);

}  // namespace dravok::polyf
