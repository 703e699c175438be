/*
 * Calculates a wall in one pass: the forces are derived once and then feed the sliding checks, the
 * base checks and the section designs. The result carries the wall itself, so its readers need no
 * second source.
 */
#include "members/ground/dv-wink/wall_statics.h"

namespace dravok::wink {

WallResult CalculateWall(const Wall& wall) {
  const WallForces forces = ForcesOn(wall);
  const float b = wall.Shape.BaseWidth();
  // Both checks are used twice, as a load case and in a section design: the unfavourable one for
  // the toe, the full one for the heel.
  const BaseCheck unfavourable = BaseEccentricity(forces.Unfavourable(), b, b / 3);
  const BaseCheck full = BaseEccentricity(forces.Full(), b, b / 3);
  return {
      .Input = wall,
      .Sliding = {{
          {"Ständige Last  :  ", SlidingSafety(forces.WallAndBackfill() + forces.PermanentLine, wall.Soil)},
          {"Voll - Last    :  ", SlidingSafety(forces.Full(), wall.Soil)},
      }},
      .Cases = {{
          {1, "Ständige Lasten                  ", BaseEccentricity(forces.Permanent(), b, b / 6)},
          {2, "Verkehr ungünstig                ", unfavourable},
          {3, "Verkehr nur oben                 ", BaseEccentricity(forces.UpperSurchargeOnly(), b, b / 3)},
          {4, "Verkehr oben und unten           ", full},
      }},
      .Stem = DesignStem(wall, forces),
      .Toe = DesignToe(wall, forces, unfavourable),
      .Heel = DesignHeel(wall, forces, full),
  };
}

}  // namespace dravok::wink
