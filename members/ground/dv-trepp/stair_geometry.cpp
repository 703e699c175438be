/*
 * Completes a run of steps from the sizes that are given and judges whether steps and supports can
 * be used. TreadSolver takes the ends as unknown if there is a general size, and otherwise the
 * general size. It may return negative steps or a wrong sum, so its result still has to pass
 * StepsFill.
 */
#include "members/ground/dv-trepp/stair_geometry.h"

#include <cmath>

#include "rcdesign/strut_and_tie.h"

namespace dravok::trepp {
namespace {

// With both ends given nothing is changed, even if the sum misses the total. For a total of 3, 13
// steps of 0.2 and a first of 0.3, the last becomes 0.1.
Steps WithEndsComputed(Steps steps, StepRun run) {
  const float between = run.GeneralCount * steps.General;
  if (steps.First <= 0 && steps.Last <= 0) {
    steps.First = steps.Last = (run.Total - between) / 2;
  } else if (steps.First <= 0) {
    steps.First = run.Total - steps.Last - between;
  } else if (steps.Last <= 0) {
    steps.Last = run.Total - steps.First - between;
  }
  return steps;
}

Steps WithGeneralComputed(Steps steps, StepRun run) {
  if (steps.First <= 0 && steps.Last <= 0) {
    // The 2 stands for the ends. A riser count of 0 makes the general count of the risers −2 and
    // the divisor 0; TreadSolver then drops the result.
    steps.First = steps.General = steps.Last = run.Total / (run.GeneralCount + 2);
  } else if (steps.First > 0 && steps.Last > 0 && run.GeneralCount != 0) {
    // Needs both ends: with only one of them two sizes are unknown, and the steps stay as they
    // are.
    steps.General = (run.Total - steps.Last - steps.First) / run.GeneralCount;
  }
  return steps;
}

}  // namespace

Steps TreadSolver(Steps steps, StepRun run) {
  const Steps solved = steps.General > 0 ? WithEndsComputed(steps, run) : WithGeneralComputed(steps, run);
  // The result is offered as the next defaults, so it has to be numbers.
  const bool is_finite =
      std::isfinite(solved.First) && std::isfinite(solved.General) && std::isfinite(solved.Last);
  return is_finite ? solved : steps;
}

// The sum alone is not enough, as steps of −0.45, 0.3 and −0.45 also add up to 3 m with 13 general
// ones.
bool StepsFill(Steps steps, StepRun run) {
  const float sum = steps.First + steps.Last + run.GeneralCount * steps.General;
  return steps.AreAllGiven() && sum <= 1.0001f * run.Total && sum >= 0.9999f * run.Total;
}

bool CanBear(Support support) {
  const bool has_corbel = support.CorbelHeight > 0;
  if (has_corbel && support.CorbelLength <= 0) return false;
  // Corbel sizes are in cm. Without a corbel height the landing itself is judged, whatever the
  // corbel length says.
  const Corbel nose{.Height = 100 * (has_corbel ? support.CorbelHeight : support.LandingHeight)};
  return nose.StaticDepth() > 0;
}

}  // namespace dravok::trepp
