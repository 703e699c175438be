#pragma once

#include "members/precast/dv-fassa/desk.h"

namespace dravok::fassa {

enum class Next { Restart, End };

// Designs positions until the user leaves the order; it is left only once they are saved.
Next FacadeMenu(Session& session, Desk& desk);

}  // namespace dravok::fassa
