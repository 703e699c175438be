// Bar proposals for the plate and for the socket. Required areas are in cm².
#pragma once

namespace dravok::fumo {

struct Bars {
  int Count = 0;
  float Diameter = 0;  // mm
  float Area = 0;      // cm² provided
};

// All three throw Fault::Overflow for an absurd number of bars.

// Across `width`, and no further apart than about `spacing` (both in m).
Bars ProposePlateBars(float required, float width, float spacing);

// In the socket every bar has two legs.
Bars ProposeHorizontalSocketBars(float required);
Bars ProposeVerticalSocketBars(float required);

}  // namespace dravok::fumo
