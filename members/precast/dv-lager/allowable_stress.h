// The compressive stress that the two bearing series allow.
#pragma once

#include "members/precast/dv-lager/bearing_input.h"

namespace dravok::lager {

struct BearingSize {
  float BearingWidth = 0;   // mm
  float BearingLength = 0;  // mm

  bool operator==(const BearingSize&) const = default;
};

// N/mm², the load factor included.
float AllowableStress(const BearingTask& task, BearingSize size);

// The 5 mm bearing of type 610 is rated without regard to rotation, so it has class 0.
float RatedRotationClass(const BearingTask& task);

}  // namespace dravok::lager
