/*
 * Turns the geometry into a weight and a length, and these with the area loads into the forces of
 * a simply supported beam under uniform load. SpanOf comes first, since ForcesOf needs its result.
 */
#include "members/ground/dv-trepp/stair_statics.h"

#include <cmath>

#include "platform/error.h"
#include "rcdesign/materials.h"

namespace dravok::trepp {

StairSpan SpanOf(const StairGeometry& geometry, float thickness) {
  const Steps& treads = geometry.Treads;
  // The end treads are taken out here because they are weighed with their landings and count level
  // in the static length.
  const float going = geometry.Length - treads.Last - treads.First;
  const float rise = geometry.Height - geometry.Risers.Last;
  const float slope_length = std::sqrt(going * going + rise * rise);

  // kN/m². The steps add only the area of one triangle per metre, and the whole gets 15 % on top.
  const float flight = ConcreteUnitWeight * (0.5f * treads.General * geometry.Risers.General + thickness);
  const float bottom_landing = ConcreteUnitWeight * geometry.Bottom.LandingHeight;
  const float top_landing = ConcreteUnitWeight * geometry.Top.LandingHeight;

  const StairSpan span{
      .Weight = 1.15f * (bottom_landing * treads.First + top_landing * treads.Last + flight * slope_length),
      .StaticLength = treads.First + treads.Last + slope_length,
  };
  RequireFinite(span.Weight, span.StaticLength);
  return span;
}

// A weight of 39.3875 kN on 6.4 m is 6.154 kN/m². With loads of 5 in all, q = 11.154, the support
// force 35.69 and the moment 57.11.
StairForces ForcesOf(StairSpan span, AreaLoads loads) {
  const float l = span.StaticLength;
  const float q = loads.Finish + loads.Soffit + loads.LiveLoad + span.Weight / l;
  const StairForces forces{.Load = q, .SupportForce = q * l / 2, .Moment = q * (l * l) / 8};
  // The load needs no check of its own, as an infinite one would carry over into both.
  RequireFinite(forces.SupportForce, forces.Moment);
  return forces;
}

}  // namespace dravok::trepp
