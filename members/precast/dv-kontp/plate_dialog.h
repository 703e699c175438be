/*
 * Pages that ask for section, loads, plate size and thickness, store them in the connection and
 * return the next page.
 */
#pragma once

#include "members/precast/dv-kontp/connection.h"
#include "members/precast/dv-kontp/page.h"

namespace dravok::kontp {

Page SectionPage(Console& console, Connection& connection);
Page LoadPage(Console& console, Connection& connection);
Page PlateSizePage(Console& console, Connection& connection);
Page ThicknessPage(Console& console, Connection& connection);

}  // namespace dravok::kontp
