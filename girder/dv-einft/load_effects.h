// What one load does to a beam of the given span (m). Sagging moments are positive.
#pragma once

#include "girder/load.h"

namespace dravok::girder::einft {

struct EndMoments {
  float A = 0;  // kNm
  float B = 0;
};

struct InternalForces {
  float Moment = 0;  // kNm
  float Shear = 0;   // kN
};

// With both ends fixed.
EndMoments FixedEndMoments(const Load& load, float span);

// With both ends hinged. Under a point load or a moment they are the forces just left of it.
InternalForces SimpleBeamForces(const Load& load, float span, float x);

// Whether the positions of a load lie on the span.
bool PositionFits(const Load& load, float span);
bool WidthFits(const Load& partial_load, float span);

}  // namespace dravok::girder::einft
