#pragma once

#include "members/precast/dv-lager/bearing_design.h"
#include "toolbox/session.h"

namespace dravok::lager {

// From the first input page until the user accepts a size or none is found. `input` gives the defaults
// and keeps the answers.
BearingDesign DesignBearing(Session& session, BearingLastInput& input);

}  // namespace dravok::lager
