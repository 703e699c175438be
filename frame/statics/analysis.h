// The displacement method, to first and second order.
#pragma once

#include <optional>
#include <vector>

#include "frame/statics/element.h"
#include "frame/statics/model.h"
#include "frame/statics/numbering.h"

namespace dravok::frame {

// Second-order theory is this many passes after the first-order one, with no test of convergence.
inline constexpr int SecondOrderPasses = 7;

struct MemberResult {
  EndVector EndDisplacements{};
  EndForces Forces;
};

using FrameResults = std::vector<MemberResult>;

// Whether the band matrix stays within 1 GiB.
bool FitsInMemory(const Numbering& numbering);

// One pass, with the axial forces of the pass before; without one, to first order. Nothing if the frame
// is singular: a mechanism, loaded beyond its buckling load, or with a member that cannot carry.
std::optional<FrameResults> AnalyseFrame(const FrameSystem& system, const LoadCase& loads,
                                         const Numbering& numbering, const FrameResults& pass_before = {});

}  // namespace dravok::frame
