#pragma once

#include "members/precast/dv-lager/bearing_input.h"
#include "rcdesign/materials.h"
#include "toolbox/session.h"

namespace dravok::lager {

// The pages for series, geometry and loads. `input` gives the defaults and keeps the answers.
BearingTask AskBearingTask(Session& session, BearingLastInput& input);

Materials AskDowelMaterials(Console& console, BearingLastInput& input);

}  // namespace dravok::lager
