#pragma once

#include "frame/polyf/polygon_project.h"
#include "frame/polyf/setup.h"
#include "platform/console.h"

namespace dravok::polyf {

// The edges, each with its number at its start.
void DrawPolygon(Console& console, const PolygonProject& project, const Monitor& monitor);

}  // namespace dravok::polyf
