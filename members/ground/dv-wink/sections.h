// The bending design of the stem (section 1-1), the toe (2-2) and the heel (3-3).
#pragma once

#include "members/ground/base-slab/rect_bending.h"
#include "members/ground/dv-wink/stability.h"

namespace dravok::wink {

struct SectionResult {
  float M = 0;  // kNm/m; positive with tension at the back of the stem and at the underside of the base
  float N = 0;  // kN/m, tension positive
  ground::RequiredSteel Steel;
};

SectionResult DesignStem(const Wall& wall, const WallForces& forces);

// Where the base's load case has no stresses, these cannot be designed and M is 0.
SectionResult DesignToe(const Wall& wall, const WallForces& forces, const BaseCheck& base);
SectionResult DesignHeel(const Wall& wall, const WallForces& forces, const BaseCheck& base);

}  // namespace dravok::wink
