#pragma once

#include "toolbox/session.h"

namespace dravok::text {

// Offers the programs' guides until the user leaves the list or has printed one whole.
void DocList(Session& session);

}  // namespace dravok::text
