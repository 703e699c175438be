#pragma once

#include "members/ground/dv-trepp/stair_geometry.h"
#include "platform/console.h"

namespace dravok::trepp {

// Asks for the dimensions group by group below the sketch, with the present ones as defaults, until they
// make a flight and the user confirms it.
void AskGeometry(Console& console, StairGeometry& geometry);

}  // namespace dravok::trepp
