#include "rcdesign/strut_and_tie_report.h"

namespace dravok {

void WriteCorbelCondition(TextOut& out, const StrutAndTie& result) {
  out.Line("   h,   = h - 5         =###.## cm", result.StaticDepth);
  out.Line("   z    = 0.85 * max h, =###.## cm", result.LeverArm);
  out.Line(
      "   a/h, =##.###  {}", result.Slenderness,
      result.IsCorbel() ? "< 1.0  d.h. Konsolbedingung erfüllt" : "> 1.0  d.h. Biegebemessung maßgebend");
}

void WriteStrutAndTie(TextOut& out, const StrutAndTie& result) {
  out.Line("   Zo = F * a / z       =#####.## KN", result.TieForce);
  out.Line();
  out.Line("   tan alpha = z / a    =###.###", result.TanAlpha);
  out.Line("         ->  alpha      =###.###", result.Alpha);
  out.Line("         ->  cos alpha  =###.###", result.CosAlpha);
  out.Line();
  out.Line("   D = Zo / cos alpha   =#####.## KN", result.StrutForce);
  out.Line("   c = 0.20 * h,        =#####.## cm", result.StrutDepth);
  out.Line("   vorh. Sb = D / b / C =######.# KN/m2  {} zul. Sb =######.# KN/m2", result.StrutStress,
           result.StrutHolds() ? "<" : ">", result.AllowedStress);
  if (!result.StrutHolds()) out.Lines({"", EnlargeCorbelText});
}

void WriteTieSteel(TextOut& out, const StrutAndTie& result, std::string_view unit) {
  out.Write("   erf. As = Zo / Bs / 1.75 =####.## {}", result.TieSteel, unit);
}

}  // namespace dravok
