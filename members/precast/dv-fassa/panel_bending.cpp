/*
 * Turns the wind loads into moments on a strip and reads the steel for each from the kh table.
 */
#include "members/precast/dv-fassa/panel_bending.h"

#include <algorithm>
#include <cmath>

#include "members/precast/dv-fassa/kh_table.h"

namespace dravok::fassa {
namespace {

BendingCase DesignStrip(const PositionRecord& position, float moment, float concrete_grade) {
  const float h = position.StaticDepth * 100;
  // With h = 8 cm and a moment of 4, kh is 8 / 2 = 4. A moment of zero gives an infinite kh, hence
  // the first row's ks and no steel.
  const std::optional<float> ks = KsFor(h / std::sqrt(moment), concrete_grade);
  float steel = ks ? *ks * moment / h : 999.99f;
  // An opening of 2 m² in a panel of 10 m² raises the steel by the factor 1.2.
  if (position.OpeningArea() > 0) steel *= position.OpeningArea() / position.Area() + 1;
  return {moment, steel, !ks};
}

}  // namespace

PanelBending FacadePanelBending(const PositionRecord& position, const WindLoads& wind, float concrete_grade) {
  const float grade = concrete_grade > 0 ? concrete_grade : DefaultConcreteGrade;
  // The width sets a lower bound: 5 m wide and 3 m high, with distances of 0.1 and 0.2 m, gives
  // max(4, 2.7) = 4 m.
  const float span =
      std::max(0.8f * position.Width, position.Height - position.ScrewDistance - position.SupportDistance);
  const auto under = [&](float load) { return DesignStrip(position, span * span * load / 8, grade); };
  return {grade, span, {under(wind.Pressure), under(wind.Pressure + wind.Suction), under(wind.PeakPressure)}};
}

float UsualStaticDepth(float thickness) {
  // In whole micrometres, or the prompt would offer .08499999 for a panel of 12 cm.
  return std::round((thickness - 0.035f) * 1e6f) / 1e6f;
}

}  // namespace dravok::fassa
