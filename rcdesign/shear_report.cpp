/*
 * Presents a finished shear design on the console or on paper. Both ways first copy the result
 * with its lengths cut to one decimal, then write the stress block and stop with a refusal if
 * there are no stirrups. Otherwise area, spacing, slab note, chosen stirrups and mesh follow. The
 * single blocks take any TextOut and do no cutting themselves, so a program that calls them
 * directly prints the lengths it passes.
 */
#include "rcdesign/shear_report.h"

#include <cmath>

#include "rcdesign/section_report.h"

namespace dravok {
namespace {

ShearResult AsReported(ShearResult result) {
  // Only the copy for display is cut. Stress and steel were computed from the full lengths, so
  // recalculating from the printed ones can differ slightly.
  result.Section = CutToOneDecimal(result.Section);
  return result;
}

std::string_view SlabMessage(SlabRange range) {
  switch (range) {
    case SlabRange::Tau011a: return "Tau o11a. Keine Schubbewehrung erf.!)";
    case SlabRange::Tau011b: return "Tau o11b. Keine Schubbewehrung erf.!)";
    case SlabRange::Tau02: return "Tau o2. Schubbewehrung erforderlich!)";
    default: return "> Tau o2 !.  Schubspannung zu hoch!)";
  }
}

void WriteSlabLine(TextOut& out, SlabRange range) {
  // The bracket opened here is closed at the end of each text from SlabMessage.
  out.Line("(Für Platten Schubbereich {}", SlabMessage(range));
}

void WriteChosenStirrups(TextOut& out, const Stirrups& stirrups) {
  // Rounded down to whole centimetres, because a wider spacing would give less steel than required
  // or exceed the maximum: 18.98 becomes 18.
  out.Line("Ergebnis   :  Bügel φ{}mm ,  e =#### cm", stirrups.StirrupDiameter,
           std::floor(stirrups.ChosenSpacing()));
}

}  // namespace

void ShowShearResult(Console& console, ShearRelease release, const ShearResult& result) {
  const ShearResult shown = AsReported(result);
  const std::string banner = Format("<Dravok> - IncludeModul - Schubbemessung2 - REL {}",
                                    release == ShearRelease::Rel0395 ? "03.95" : "02.93");
  console.Clear();
  console.Use(Role::Title);
  WriteModuleHeading(console, banner, "S C H U B B E M E S S U N G");
  console.Use(Role::Normal);
  WriteShearStress(console, shown);
  // The blocks further down dereference Stirrups, so an empty one has to leave here, with the
  // console set back to its normal role.
  if (!shown.Stirrups) {
    console.Use(Role::Result);
    WriteInadmissibleShear(console, shown);
    return console.Use(Role::Normal);
  }
  WriteStirrupArea(console, *shown.Stirrups);
  WriteStirrupSpacing(console, *shown.Stirrups);
  WriteSlabLine(console, shown.Slab);
  console.Use(Role::Title);
  WriteChosenStirrups(console, *shown.Stirrups);
  console.Use(Role::Normal);
  WriteStirrupMesh(console, *shown.Stirrups);
}

void PrintShearResult(Paper& paper, const ShearResult& result, StirrupResult stirrup_result) {
  const ShearResult shown = AsReported(result);
  PrintResultHeading(paper, "Schubbemessung");
  WriteShearStress(paper, shown);
  if (!shown.Stirrups) return WriteInadmissibleShear(paper, shown);
  WriteStirrupArea(paper, *shown.Stirrups);
  paper.Line();
  WriteStirrupSpacing(paper, *shown.Stirrups);
  WriteSlabLine(paper, shown.Slab);
  // Omit leaves out the mesh as well as the chosen stirrups, so the caller can word its own
  // result.
  if (stirrup_result == StirrupResult::Omit) return;
  paper.Send(Code::DoubleStrikeOn);
  WriteChosenStirrups(paper, *shown.Stirrups);
  // Must follow the result line, or the mesh line and whatever is printed next would be struck
  // twice too.
  paper.Send(Code::DoubleStrikeOff);
  WriteStirrupMesh(paper, *shown.Stirrups);
}

void WriteShearStress(TextOut& out, const ShearResult& result) {
  WriteMaterialLine(out, result.Materials);
  WriteSectionLine(out, result.Section);
  out.Line("Belastung   :    vorh. Q    =######.##  KN", result.ShearForce);
  out.Line();
  // A section that is too thin has neither stress nor range; both are still 0 and would look like
  // results.
  if (result.TooThin) return;
  out.Line("Schubbereich  {}", result.ShearRange);
  out.Rule("-", 17);
  out.Line("                Tau o            = ######.##  MN/m^2", result.ShearStress);
}

void WriteInadmissibleShear(TextOut& out, const ShearResult& result) {
  out.Line();
  // Without a lever arm the range was never found, so the text about range 3 would be wrong here.
  if (result.TooThin) return WriteNewSectionAdvice(out);
  out.Rule("-", 57);
  out.Line("do ={} cm  < 30 cm  - Schubbereich 3 ist unzulässig !", result.Section.D);
  out.Rule("-", 57);
  out.Lines({
      "",
      "Vorhandener Querschnitt kann bei gegebener Belastung",
      " nicht bemessen werden ! Evtl. Querschnitt erhöhen !",
      " =====",
      "",
  });
}

void WriteStirrupArea(TextOut& out, const Stirrups& stirrups) {
  out.Line("                erf. as          = ######.##  cm^2/m", stirrups.StirrupArea);
}

void WriteStirrupSpacing(TextOut& out, const Stirrups& stirrups) {
  out.Lines({"2 - schnittige Bügel ", "--------------------"});
  out.Line("                ds               = ######     mm", stirrups.StirrupDiameter);
  // The required spacing may exceed the maximum. Both are shown, and the result line takes the
  // smaller.
  out.Line("                erf. e           = ######.##  cm", stirrups.StirrupSpacing);
  out.Line("                max. e           = ######.##  cm", stirrups.MaxStirrupSpacing);
  out.Line();
}

void WriteStirrupMesh(TextOut& out, const Stirrups& stirrups) {
  if (stirrups.StirrupMesh > 0) out.Line("Alternativ :  Bügel - Matte  R{} zulässig.", stirrups.StirrupMesh);
}

}  // namespace dravok
