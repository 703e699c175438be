/*
 * Lists the combinations of loop count and diameter whose area lies between the requirement and a
 * multiple of it. Top and bottom share the search and differ in the most loops and the surplus
 * allowed.
 */
#include "members/precast/dv-konso/loops.h"

#include <algorithm>

namespace dravok::konso {
namespace {

std::vector<Loops> LoopProposals(float requirement, int most_loops, float surplus_factor) {
  // The raised value sets both ends of the window: 0.1 cm² for the bottom gives 0.6 to 3 cm².
  const float least = std::max(requirement, LeastLoopArea);
  std::vector<Loops> proposals;
  for (int count = 1; count <= most_loops; ++count) {
    for (const int diameter : {6, 8, 10, 12, 14, 16, 20, 25, 28}) {
      const Loops loops{count, diameter};
      if (loops.Area() >= least && loops.Area() <= surplus_factor * least) proposals.push_back(loops);
    }
  }
  return proposals;
}

}  // namespace

float Loops::Area() const {
  const float diameter_cm = static_cast<float>(Diameter) / 10;
  return static_cast<float>(2 * Count) * Pi * (diameter_cm * diameter_cm) / 4;
}

std::vector<Loops> TopLoopProposals(float requirement) {
  return LoopProposals(requirement, 8, 2);
}

std::vector<Loops> BottomLoopProposals(float requirement) {
  return LoopProposals(requirement, 2, 5);
}

}  // namespace dravok::konso
