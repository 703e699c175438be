/*
 * Gives the displacement components their equation numbers and finds the band width. A first pass
 * over the member ends counts the releases at each node component, NumberNodes reserves that many
 * numbers behind the component, and a second pass hands them out. Both passes use
 * ForEachEndComponent, so they leave out the same ends and the gaps are filled exactly. The load
 * case must already have a row for every node.
 */
#include "frame/statics/numbering.h"

#include <algorithm>

namespace dravok::frame {
namespace {

using NodeCounters = std::vector<std::array<int, DofPerNode>>;

// All starts before all ends. An end at a node that does not exist is left out.
template <class Visit>
void ForEachEndComponent(const FrameSystem& system, const Visit& visit) {
  for (int end = 0; end < EndsPerMember; ++end) {
    for (int member = 0; member < system.NS(); ++member) {
      const int node = system.Members[member].Nodes[end];
      if (!system.HasNode(node)) continue;
      for (int c = 0; c < DofPerNode; ++c) visit(member, end * DofPerNode + c, node - 1, c);
    }
  }
}

NodeCounters CountReleasedEnds(const FrameSystem& system) {
  NodeCounters released(system.Nodes.size());
  ForEachEndComponent(system, [&](int member, int k, int node, int c) {
    if (system.Members[member].Releases[k]) ++released[node][c];
  });
  return released;
}

// Leaves gaps for the released ends, and returns the first number of each gap.
NodeCounters NumberNodes(const FrameSystem& system, const LoadCase& loads, Numbering& numbering) {
  const NodeCounters released = CountReleasedEnds(system);
  NodeCounters gaps(system.Nodes.size());
  for (int node = 0; node < system.N(); ++node) {
    for (int c = 0; c < DofPerNode; ++c) {
      // A prescribed displacement comes before the support, so a fixed component that has one is
      // numbered too. A component that is only fixed keeps its 0.
      if (loads.PrescribedDisplacement[node][c] != 0) {
        numbering.NodeDofs[node][c] = -++numbering.FZ;
      } else if (!system.Nodes[node].Fixed[c]) {
        numbering.NodeDofs[node][c] = ++numbering.F;
      }
      // If a component gets number 5 and two ends are released there, its gap begins at 6 and F
      // moves on to 7. Without releases the entry is never used.
      gaps[node][c] = numbering.F + 1;
      numbering.F += released[node][c];
    }
  }
  return gaps;
}

int ComputeBandwidth(const Numbering& numbering) {
  int width = 1;
  for (const MemberDofs& dofs : numbering.DofNumbers) {
    const int largest = *std::max_element(dofs.begin(), dofs.end());
    for (const int dof : dofs) {
      // Only positive numbers have a row. Numbers 1, 2, 3, 64, 65, 66 give a width of 66, but 0,
      // 0, 0, 4, 5, 6 only 3.
      if (dof > 0) width = std::max(width, largest - dof + 1);
    }
  }
  return width;
}

}  // namespace

Numbering NumberDegreesOfFreedom(const FrameSystem& system, const LoadCase& loads) {
  Numbering numbering;
  numbering.NodeDofs.resize(system.Nodes.size());
  numbering.DofNumbers.resize(system.Members.size());
  NodeCounters next_released = NumberNodes(system, loads, numbering);
  ForEachEndComponent(system, [&](int member, int k, int node, int c) {
    numbering.DofNumbers[member][k] =
        system.Members[member].Releases[k] ? next_released[node][c]++ : numbering.NodeDofs[node][c];
  });
  numbering.B = ComputeBandwidth(numbering);
  return numbering;
}

}  // namespace dravok::frame
