// The shape of a precast stair flight. All lengths are in m.
#pragma once

namespace dravok::trepp {

// The treads or the risers, from the bottom up. A size of 0 or less is still to be computed.
struct Steps {
  float First = 0;
  float General = 0;
  float Last = 0;

  bool AreAllGiven() const { return First > 0 && General > 0 && Last > 0; }
};

// What the steps have to fill: the first, the last and this many of the general size.
struct StepRun {
  float Total = 0;
  float GeneralCount = 0;
};

// A corbel height or length of 0 or less means that this end has none.
struct Support {
  float LandingHeight = 0;
  float CorbelHeight = 0;
  float CorbelLength = 0;
};

struct StairGeometry {
  float Length = 0;
  float Height = 0;
  float RiserCount = 0;
  Steps Treads;  // A, E and G of the sketch
  Steps Risers;  // B, D and F
  Support Bottom;
  Support Top;

  StepRun TreadRun() const { return {Length, RiserCount - 1}; }
  StepRun RiserRun() const { return {Height, RiserCount - 2}; }
};

// Computes the missing sizes of treads or risers. Where the given ones do not determine them, the steps
// come back as they are.
Steps TreadSolver(Steps steps, StepRun run);

// Whether every size is above 0 and the steps add up to the total within 0.01 %.
bool StepsFill(Steps steps, StepRun run);

// Whether a corbel has its length, and whatever rests on the support is deep enough to be designed.
bool CanBear(Support support);

}  // namespace dravok::trepp
