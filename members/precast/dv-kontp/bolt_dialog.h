/*
 * The bolt pages work on one shared Connection and return the page to show next.
 */
#pragma once

#include "members/precast/dv-kontp/connection.h"
#include "members/precast/dv-kontp/page.h"

namespace dravok::kontp {

Page BoltPage(Console& console, Connection& connection);
Page AnchoragePage(Console& console, Connection& connection);
Page ProofPage(Console& console, const Connection& connection);

}  // namespace dravok::kontp
