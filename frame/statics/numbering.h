#pragma once

#include <array>
#include <vector>

#include "frame/statics/model.h"

namespace dravok::frame {

// A component's number is that of its equation, from 1 to F; 0 if it is fixed; from -1 to -FZ if its
// displacement is prescribed.
using MemberDofs = std::array<int, DofPerMember>;

struct Numbering {
  std::vector<std::array<int, DofPerNode>> NodeDofs;
  std::vector<MemberDofs> DofNumbers;
  int F = 0;
  int FZ = 0;
  int B = 1;  // band width, the diagonal included
};

// Node by node, so that members between nodes with close numbers give a narrow band. A released member
// end gets an equation of its own, right after its node's component.
Numbering NumberDegreesOfFreedom(const FrameSystem& system, const LoadCase& loads);

}  // namespace dravok::frame
