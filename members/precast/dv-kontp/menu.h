#pragma once

#include "members/precast/dv-kontp/connection.h"
#include "members/precast/dv-kontp/page.h"
#include "toolbox/session.h"

namespace dravok::kontp {

// Prints the finished connection, begins the next, or ends.
Page MenuPage(Session& session, const Connection& connection);

}  // namespace dravok::kontp
