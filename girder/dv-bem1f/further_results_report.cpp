/*
 * Writes the calculated results as German text blocks to a TextOut. The further results come in a
 * fixed order: web steel, support steel, deflections, rotation. Values that may be absent are
 * tested before use, and either a fixed word or nothing at all takes their place. The two notch
 * writers lay out the sizes differently but share the lines for the steel.
 */
#include "girder/dv-bem1f/further_results_report.h"

namespace dravok::girder::bem1f {
namespace {

// Stands in for number and unit together. The leading blank parts it from a label that ends right
// at the equals sign, as the web steel's does.
constexpr std::string_view NoDesign = " unzul.";

void WriteDeflections(TextOut& out, const FurtherResults& results) {
  const std::optional<CrackedDeflection>& cracked = results.Cracked;
  out.Line("Rechnerische Durchbiegung I  = {} mm", results.UncrackedDeflection);
  out.Write("        max. Durchbiegung II = ");
  out.Line(cracked ? Format("{} mm", cracked->Initial) : NoDesign);
  out.Write("    max. End-Durchbiegung II = ");
  out.Line(cracked ? Format("{} mm", cracked->Final) : NoDesign);
  out.Line();
  // Without a camber its blank line goes too, so the rotation follows the deflections after a
  // single blank line.
  if (!results.Camber) return;
  out.Line("Empfohlene Überhöhung        = {} mm", *results.Camber);
  out.Line();
}

void WriteNotchSteel(TextOut& out, const NotchedEnd& end) {
  out.Line("Horizontal Schlaufen  mit erf. AS =###.# cm2", end.HorizontalLoops);
  out.Line("Vertikal Bügel        mit erf. AS =###.# cm2", end.VerticalStirrups);
  out.Line("empfohlen Schrägeisen mit erf. AS =###.# cm2", end.InclinedBars);
}

}  // namespace

void WriteFurtherResults(TextOut& out, const FurtherResults& results) {
  out.Write("Erf. Stegbewehrung                =");
  out.Line(results.WebSteel ? Format("###.# cm2", *results.WebSteel) : NoDesign);
  out.Line("Erf. Auflagerbewehrung horizontal =###.# cm2", results.SupportSteel);
  out.Line();
  WriteDeflections(out, results);
  out.Line("AuflagerVerdrehung   = ##.###rad  = ##.###°", results.Rotation, results.RotationDegrees);
}

void WriteNotchedEnd(TextOut& out, const NotchedEnd& end) {
  out.Line("Höhe der Ausklinkung  = {} cm", end.Size.Height);
  out.Line("Länge der Ausklinkung = {} cm", end.Size.Length);
  out.Line();
  WriteNotchSteel(out, end);
}

void WriteNotchedEndWithSketch(TextOut& out, const NotchedEnd& end) {
  out.Line("------------------------                      ╔═════════");
  out.Line("                                              ║");
  // The number patterns have a fixed width, unlike the {} in WriteNotchedEnd, so the pieces of the
  // frame to their right stay in line.
  out.Line("Höhe der Ausklinkung  =####.# cm              ╚══╗", end.Size.Height);
  out.Line("Länge der Ausklinkung =####.# cm                 ║ ", end.Size.Length);
  out.Line("                                                 ╚══════");
  WriteNotchSteel(out, end);
}

}  // namespace dravok::girder::bem1f
