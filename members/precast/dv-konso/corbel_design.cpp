/*
 * Designs a corbel in separate steps: a truss model, bending, shear and the steel areas required
 * at top and bottom. Bending and shear work on the same section, and each ends in a check that
 * stops values that are not finite. The requirements use the bending result where there is one and
 * the truss otherwise.
 */
#include "members/precast/dv-konso/corbel_design.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"

namespace dravok::konso {
namespace {

WorkingSection SectionOf(const Corbel& corbel) {
  return {.Bu = corbel.Width, .D = corbel.Height, .StaticDepth = corbel.StaticDepth()};
}

// With a cover of 3 cm all round.
float StirrupLength(const Corbel& corbel, int diameter_mm) {
  // Twice the diameter in mm, taken as cm, makes two hooks of ten diameters, together 20 cm at
  // most. Height 40, width 30 and 8 mm bars give 2 · (34 + 24) + 16 = 132 cm.
  const auto hooks = static_cast<float>(std::min(2 * diameter_mm, 20));
  return 2 * ((corbel.Height - 6) + (corbel.Width - 6)) + hooks;
}

}  // namespace

CountedBars CountBars(float required_area) {
  const float diameter_cm = static_cast<float>(CountedBarDiameter) / 10;
  const float bar = Pi * (diameter_cm * diameter_cm) / 4;
  // 3.2 cm² over 1.54 cm² is 2.08 bars and becomes 3, while 2.005 bars stay 2.
  const float count = std::floor(required_area / bar + 0.99f);
  return {count, count * bar};
}

StrutAndTie DesignTruss(const Corbel& corbel, const Materials& materials) {
  return DesignStrutAndTie(corbel, materials, 57.2958f);
}

CorbelBending Biegebemessung(const Corbel& corbel, const Materials& materials, float half_column_width) {
  // Dividing by 100 turns kN·cm into kNm: 20 + 15 cm and 200 kN give 70 kNm.
  const float moment = (corbel.LoadDistance + half_column_width) * corbel.Load / 100;
  CorbelBending result{DesignBending(SectionOf(corbel), materials, {.Moment = moment})};
  result.CompressionBars = CountBars(result.Design.AS1);
  result.TensionBars = CountBars(result.Design.AS2);
  result.ReinforcementRatio =
      (result.CompressionBars.Area + result.TensionBars.Area) / (corbel.Height * corbel.Width) * 100;
  // The ratio contains both counted areas, so one check covers an overflow in either.
  RequireFinite(result.ReinforcementRatio);
  return result;
}

CorbelShear Schubbemessung(const Corbel& corbel, const Materials& materials) {
  CorbelShear result{ShearDesign(SectionOf(corbel), materials, corbel.Load)};
  if (const std::optional<Stirrups>& stirrups = result.Design.Stirrups)
    result.StirrupLength = StirrupLength(corbel, stirrups->StirrupDiameter);
  RequireFinite(result.StirrupLength);
  return result;
}

float CorbelDesign::TopRequirement() const {
  return Bending ? Bending->Design.AS2 : Truss.TieSteel;
}

float CorbelDesign::BottomRequirement() const {
  if (Bending && Bending->Design.AS1 > 0) return Bending->Design.AS1;
  // Without compression steel the bottom gets a fifth of the top requirement, which counts as at
  // least LeastLoopArea.
  return 0.2f * std::max(TopRequirement(), LeastLoopArea);
}

}  // namespace dravok::konso
