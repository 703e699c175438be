#pragma once

#include <optional>

#include "members/precast/dv-lager/bearing_input.h"
#include "members/precast/dv-lager/bearing_search.h"
#include "members/precast/dv-lager/dowel.h"

namespace dravok::lager {

// One pass through the dialog with its results.
struct BearingDesign {
  BearingLastInput Input;
  BearingTask Task;
  // Nothing without a horizontal force, or where friction takes it.
  std::optional<Dowel> ShearDowel;
  // Nothing if no size carries the load.
  std::optional<Bearing> Found;
};

}  // namespace dravok::lager
