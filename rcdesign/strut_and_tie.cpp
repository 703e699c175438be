/*
 * Designs a corbel as a strut and a tie: the geometry gives the lever arm, this the tie force, and
 * that the strut force and its stress. Each step uses fields set before it, so the order matters.
 */
#include "rcdesign/strut_and_tie.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"

namespace dravok {

StrutAndTie DesignStrutAndTie(const Corbel& corbel, const Materials& materials, float degrees_per_radian) {
  const float a = corbel.LoadDistance;
  StrutAndTie result;
  result.StaticDepth = corbel.StaticDepth();
  // A load distance of 0 makes the lever arm 0 and TanAlpha 0/0, which the check at the end
  // refuses.
  result.LeverArm = 0.85f * std::min(result.StaticDepth, 2 * a);
  result.Slenderness = a / result.StaticDepth;

  result.TieForce = corbel.Load * a / result.LeverArm;
  result.TieSteel = 17.5f * result.TieForce / materials.BetaS;

  result.TanAlpha = result.LeverArm / a;
  const float angle = std::atan(result.TanAlpha);
  result.Alpha = angle * degrees_per_radian;
  result.CosAlpha = std::cos(angle);
  result.StrutForce = result.TieForce / result.CosAlpha;
  result.StrutDepth = 0.2f * result.StaticDepth;
  // The factor 10000 turns kN/cm² into kN/m², the unit of AllowedStress.
  result.StrutStress = result.StrutForce / (corbel.Width * result.StrutDepth) * 10000;
  result.AllowedStress = 1000 * static_cast<float>(materials.Concrete.Grade) / 2.1f;
  RequireFinite(result.Slenderness, result.TieSteel, result.TanAlpha, result.StrutStress);
  return result;
}

}  // namespace dravok
