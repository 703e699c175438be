/*
 * Sets up and solves the equations of one pass. Each member becomes a placed element with its
 * equation numbers, load terms and prescribed end displacements; these fill the band matrix and
 * the load vector, and the solution is turned back into end displacements and end forces. An
 * equation number above 0 names an unknown, 0 a held component and a negative one a prescribed
 * displacement, and the helpers rely on these signs. Elements, factoring, balance and finite
 * forces are checked in that order, and a failure ends the pass without results.
 */
#include "frame/statics/analysis.h"

#include <algorithm>
#include <cmath>

#include "frame/statics/band_matrix.h"

namespace dravok::frame {
namespace {

constexpr size_t LargestBandBytes = size_t{1} << 30;
// Of the largest entry of the load vector.
constexpr double LargestImbalance = 1E-4;

// One value for each equation; equation d is entry d − 1.
using EquationVector = std::vector<double>;

// Built once for each pass and then used for the matrix, the loads, the balance test and the end
// forces, so that all of them see the same element.
struct PlacedElement {
  Element Bar;
  MemberDofs Dofs;
  EndVector LoadTerms;
  EndVector Prescribed;
};

EndVector PrescribedAtEnds(const Member& member, const MemberDofs& dofs, const LoadCase& loads) {
  EndVector values{};
  for (int k = 0; k < DofPerMember; ++k) {
    // k runs through the start node's components, then the end node's: k = 4 is component 1 of the
    // second node.
    if (dofs[k] < 0)
      values[k] = loads.PrescribedDisplacement[member.Nodes[k / DofPerNode] - 1][k % DofPerNode];
  }
  return values;
}

std::optional<std::vector<PlacedElement>> PlaceElements(const FrameSystem& system, const LoadCase& loads,
                                                        const Numbering& numbering,
                                                        const FrameResults& pass_before) {
  std::vector<PlacedElement> elements;
  elements.reserve(system.Members.size());
  for (int m = 0; m < system.NS(); ++m) {
    // Tension is positive, so the smaller of the two end forces is the one with more compression.
    // Without a pass before, both are 0, which gives first-order theory. Otherwise pass_before
    // needs an entry for each member, in the same order.
    const EndForces before = pass_before.empty() ? EndForces{} : pass_before[m].Forces;
    const std::optional<Element> bar = MakeElement(system, system.Members[m], std::min(before.NA, before.NE));
    if (!bar) return std::nullopt;
    const MemberDofs& dofs = numbering.DofNumbers[m];
    elements.push_back({*bar, dofs, MemberLoadTerms(*bar, loads.MemberLoad[m]),
                        PrescribedAtEnds(system.Members[m], dofs, loads)});
  }
  return elements;
}

void AddToBandMatrix(BandMatrix& matrix, const PlacedElement& element) {
  const MemberMatrix stiffness = MemberStiffness(element.Bar);
  const MemberDofs& dofs = element.Dofs;
  for (int i = 0; i < DofPerMember; ++i) {
    for (int j = 0; j < DofPerMember; ++j) {
      // The stiffness is symmetric, so only entries on and above the diagonal are added.
      // Components without an equation drop out.
      if (dofs[i] > 0 && dofs[j] >= dofs[i]) matrix.Add(dofs[i] - 1, dofs[j] - 1, stiffness[i][j]);
    }
  }
}

template <size_t Size>
void AddAt(EquationVector& vector, const std::array<int, Size>& dofs,
           const std::array<double, Size>& values) {
  for (size_t k = 0; k < Size; ++k) {
    if (dofs[k] > 0) vector[dofs[k] - 1] += values[k];
  }
}

// Takes away the forces with which the member resists these displacements of its ends.
void SubtractResistance(EquationVector& vector, const PlacedElement& element,
                        const EndVector& displacements) {
  const MemberMatrix stiffness = MemberStiffness(element.Bar);
  EndVector forces{};
  for (int i = 0; i < DofPerMember; ++i) {
    for (int j = 0; j < DofPerMember; ++j) forces[i] -= stiffness[i][j] * displacements[j];
  }
  AddAt(vector, element.Dofs, forces);
}

// Where two rows name one member, the loads of both act.
void AddHingeLoads(EquationVector& vector, const FrameSystem& system, const LoadCase& loads,
                   const Numbering& numbering) {
  for (int row = 0; row < system.NG(); ++row) {
    const int m = system.HingeMembers[row] - 1;
    for (int k = 0; k < DofPerMember; ++k) {
      // A released component has an equation of its own, so the load reaches the member's end and
      // not the node. Its number must be above 0 here.
      if (system.Members[m].Releases[k]) vector[numbering.DofNumbers[m][k] - 1] += loads.HingeLoads[row][k];
    }
  }
}

EquationVector LoadVector(const FrameSystem& system, const LoadCase& loads, const Numbering& numbering,
                          const std::vector<PlacedElement>& elements) {
  EquationVector vector(numbering.F);
  AddHingeLoads(vector, system, loads, numbering);
  for (int node = 0; node < system.N(); ++node)
    AddAt(vector, numbering.NodeDofs[node], loads.NodalLoad[node]);
  for (const PlacedElement& element : elements) {
    AddAt(vector, element.Dofs, element.LoadTerms);
    // Known displacements go to the right-hand side: the forces with which the member resists them
    // are taken from the loads on the unknowns.
    if (IsLoaded(element.Prescribed)) SubtractResistance(vector, element, element.Prescribed);
  }
  return vector;
}

// The solved components of the member's ends; the others stay as given.
EndVector WithSolved(EndVector displacements, const MemberDofs& dofs, const EquationVector& solution) {
  for (int k = 0; k < DofPerMember; ++k) {
    if (dofs[k] > 0) displacements[k] = solution[dofs[k] - 1];
  }
  return displacements;
}

// Rounding can carry a mechanism past the pivot test; its huge displacements then balance nothing.
bool IsInBalance(EquationVector load, const std::vector<PlacedElement>& elements,
                 const EquationVector& solution) {
  double largest = 0;
  for (const double entry : load) largest = std::max(largest, std::abs(entry));
  for (const PlacedElement& element : elements) {
    // The prescribed components stay 0 here, because LoadVector has already taken their resistance
    // out of the load.
    SubtractResistance(load, element, WithSolved({}, element.Dofs, solution));
  }
  // A NaN fails this comparison and so counts as imbalance. Where the whole load vector is 0, the
  // remainder must be exactly 0.
  return std::all_of(load.begin(), load.end(),
                     [&](double rest) { return std::abs(rest) <= LargestImbalance * largest; });
}

bool IsFinite(const MemberResult& result) {
  // An infinite or NaN force makes the sum infinite or NaN, so one test covers all six.
  const auto [na, ne, qa, qe, ma, me] = result.Forces;
  // Each displacement enters a force, so the forces speak for them too.
  return std::isfinite(na + ne + qa + qe + ma + me);
}

}  // namespace

bool FitsInMemory(const Numbering& numbering) {
  // sizeof comes first so that the product is formed in size_t and not in int. 12600 equations
  // with a band width of 66 take 6652800 bytes. AnalyseFrame does not make this test itself.
  return sizeof(double) * numbering.F * numbering.B <= LargestBandBytes;
}

std::optional<FrameResults> AnalyseFrame(const FrameSystem& system, const LoadCase& loads,
                                         const Numbering& numbering, const FrameResults& pass_before) {
  const auto elements = PlaceElements(system, loads, numbering, pass_before);
  if (!elements) return std::nullopt;

  BandMatrix matrix(numbering.F, numbering.B);
  for (const PlacedElement& element : *elements) AddToBandMatrix(matrix, element);
  if (!matrix.Factor()) return std::nullopt;

  const EquationVector load = LoadVector(system, loads, numbering, *elements);
  // Solve overwrites its argument, while the balance test still needs the loads as they were.
  EquationVector solution = load;
  matrix.Solve(solution);
  if (!IsInBalance(load, *elements, solution)) return std::nullopt;

  FrameResults results;
  results.reserve(elements->size());
  for (const PlacedElement& element : *elements) {
    const EndVector displacements = WithSolved(element.Prescribed, element.Dofs, solution);
    results.push_back({displacements, MemberEndForces(element.Bar, displacements, element.LoadTerms)});
    // A frame without equations has nothing to balance, yet its loads can still overflow the end
    // forces; this catches it.
    if (!IsFinite(results.back())) return std::nullopt;
  }
  return results;
}

}  // namespace dravok::frame
