// Horizontal loops (Schlaufen) of two legs each.
#pragma once

#include <vector>

namespace dravok::konso {

// As this program's design modules round it, for loops and counted bars alike.
inline constexpr float Pi = 3.14159f;

struct Loops {
  int Count = 0;
  int Diameter = 0;  // mm

  // Of both legs of all loops, cm².
  float Area() const;
};

// No layer gets less than this, in cm².
inline constexpr float LeastLoopArea = 0.6f;

// What covers the requirement (cm²) without too much surplus, fewest loops first; empty if nothing does.
std::vector<Loops> TopLoopProposals(float requirement);
std::vector<Loops> BottomLoopProposals(float requirement);

}  // namespace dravok::konso
