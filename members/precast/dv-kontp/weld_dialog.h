/*
 * Shows the designed weld and returns the page that follows.
 */
#pragma once

#include "members/precast/dv-kontp/connection.h"
#include "members/precast/dv-kontp/page.h"

namespace dravok::kontp {

Page WeldPage(Console& console, const Connection& connection);

}  // namespace dravok::kontp
