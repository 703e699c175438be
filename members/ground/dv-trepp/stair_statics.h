// The flight as a simply supported slab strip of 1.00 m width.
#pragma once

#include "members/ground/dv-trepp/stair_geometry.h"

namespace dravok::trepp {

// kN/m², downward.
struct AreaLoads {
  float Finish = 0;
  float Soffit = 0;
  float LiveLoad = 0;
};

struct StairSlab {
  float Thickness = 0;  // m
  AreaLoads Loads;
};

struct StairSpan {
  float Weight = 0;        // kN
  float StaticLength = 0;  // m, measured along the slope
};

struct StairForces {
  float Load = 0;          // kN/m², own weight included
  float SupportForce = 0;  // kN/m, at either end
  float Moment = 0;        // kNm/m
};

// Both throw Fault::Overflow for absurd sizes.
StairSpan SpanOf(const StairGeometry& geometry, float thickness);
StairForces ForcesOf(StairSpan span, AreaLoads loads);

}  // namespace dravok::trepp
