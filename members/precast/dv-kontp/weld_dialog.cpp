/*
 * Designs the weld from the finished connection, shows it and chooses the next page. Nothing is
 * asked here, because DesignWeld finds the size itself; a weld that holds leads to the sketch, and
 * one that fails leads back to the plate's size.
 */
#include "members/precast/dv-kontp/weld_dialog.h"

#include "members/precast/dv-kontp/result_lines.h"
#include "members/precast/dv-kontp/weld.h"
#include "toolbox/prompts.h"

namespace dravok::kontp {
namespace {

void WriteWeld(TextOut& out, const Weld& weld) {
  out.Line();
  WriteHeading(out, "Schweiß - Naht  Stärke :", "=");
  out.Lines({"", "   Zur Ausführung kommen Kehlnähte."});
  out.Line("   a Kehl    >=#### mm", weld.WeldMin);
  out.Line("   a Kehl    <=#### mm", weld.WeldMax);
  out.Line();
  WriteWeldSize(out, weld.WeldSize);
  out.Line();
  out.Line("   Aw Kehl              =######## cm2", weld.WeldArea);
  out.Line("   Iw Kehl              =######## cm4", weld.WeldInertia);
  out.Line("   W  Kehl              =######## cm3", weld.WeldModulus);
  out.Line();
  out.Line("   Sigma 1 = M/W + N/Aw =####.# Kn/cm2", weld.WeldStress1);
  out.Line("   Sigma 2 = Q/Aw       =####.# Kn/cm2", weld.WeldStress2);
  out.Line("   Sigma 3 = Sigma V    =####.# Kn/cm2", weld.WeldStress3);
  out.Line();
  // The verdict rests on the combined stress, which is at least as large as the other two, so
  // "alle" covers all three.
  out.Line("   Spannungen {} zul. = {} Kn/cm2", weld.Holds() ? "alle <" : "z.T. >", WeldStressLimit);
}

}  // namespace

Page WeldPage(Console& console, const Connection& connection) {
  const Weld weld = DesignWeld(connection);
  WriteWeld(console, weld);
  // DesignWeld has by now tried thicker welds up to its bounds, so only other input can help. From
  // the plate's size the pages lead on to the bolts again.
  if (!weld.Holds()) {
    console.Line("   Erhöhung der Schweißnaht - Stärke nicht mehr möglich !");
    return SendBack(console, "   Bitte Bolzen - Durchmesser oder Anzahl erhöhen !", Page::PlateSize);
  }
  WaitForKey(console);
  return Page::Sketch;
}

}  // namespace dravok::kontp
