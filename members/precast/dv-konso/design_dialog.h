#pragma once

#include "members/precast/dv-konso/corbel_design.h"
#include "toolbox/session.h"

namespace dravok::konso {

// From the geometry page through the results to the chosen loops. A corbel that cannot be designed or
// reinforced leads back to the geometry page.
CorbelDesign DesignCorbel(Session& session, const CorbelPosition& position);

}  // namespace dravok::konso
