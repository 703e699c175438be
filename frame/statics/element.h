// One member in one pass of the analysis. Its own axes are u, from start to end, and w, to the right
// of that direction as drawn: for a member from left to right, downward.
#pragma once

#include <array>
#include <optional>

#include "frame/statics/model.h"

namespace dravok::frame {

// The stability functions of a compressed member; as they stand here, first-order theory.
struct Stability {
  double Eps = 0;  // L·√(−N / EI)
  double Alpha = 2;
  double Beta = 1;
  double Gamma = 3;
  double Delta = 3;
};

struct Element {
  double Length = 0;
  double Sin = 0;               // ΔZ / L
  double Cos = 0;               // ΔY / L
  double AxialStiffness = 0;    // EA / L
  double BendingStiffness = 0;  // EI / L
  Stability Coefficients;
};

// At the start (A) and the end (E). Tension is positive, and so is a moment that stretches the side
// of w; Q acts across the undeformed axis.
struct EndForces {
  double NA = 0, NE = 0;
  double QA = 0, QE = 0;
  double MA = 0, ME = 0;
};

using MemberMatrix = std::array<EndVector, DofPerMember>;

// Nothing for a member that cannot carry: one without its nodes, length or stiffness, or one that the
// axial force buckles even between clamped ends.
std::optional<Element> MakeElement(const FrameSystem& system, const Member& member, double axial_force);

// In the directions of the frame.
MemberMatrix MemberStiffness(const Element& element);

// What the member's load puts on its nodes while they are held.
EndVector MemberLoadTerms(const Element& element, const TrapezoidalLoad& load);

EndForces MemberEndForces(const Element& element, const EndVector& displacements,
                          const EndVector& load_terms);

}  // namespace dravok::frame
