/*
 * Prints a finished footing design on two pages: input, loads and soil pressure on the first,
 * plate reinforcement and punching on the second. All figures are taken from the design, which
 * holds the inputs it was made from, so the printout stays consistent even if the record has been
 * edited since. The helpers for limits and plate bars have external linkage and return text or
 * write to a general output, so other output can use the same wording.
 */
#include "members/ground/fumo/footing_report.h"

#include "members/ground/base-slab/slab_report.h"
#include "platform/text.h"

namespace dravok::fumo {
namespace {

using ground::PrintWideHeading;

// The sign comes from the check's own result and not from a comparison of the printed figures,
// which are rounded. 180 against 200 reads 180.00 < zul. = 200.00; a value just above its limit
// can show the same two figures with >.
std::string AgainstLimit(float value, bool is_within, float limit) {
  return Format("#####.##  {}  zul. =#####.##", value, LimitSign(is_within), limit);
}

void PrintDimensions(Paper& paper, const Dimensions& size) {
  PrintWideHeading(paper, "Systemabmessungen  ( m )");
  paper.Lines({"", "in X - Richtung", "---=-----------"});
  paper.Line("  Fundamentlänge                          : ###.##", size.LX);
  paper.Line("  Abstand bis zur Stützmitte              : ###.##", size.AX);
  paper.Line("  Stützenbreite                           : ###.##", size.Bx);
  paper.Lines({"", "in Y - Richtung", "---=-----------"});
  paper.Line("  Fundamentlänge                          : ###.##", size.LY);
  paper.Line("  Stützenbreite                           : ###.##", size.By);
  paper.Line();
  paper.Line("  Fundamentdicke                          : ###.##", size.D);
  paper.EmptyLines(2);
}

void PrintLoads(Paper& paper, const SoilResult& soil) {
  // The three labels are padded to the same width, which keeps the figures in line under the
  // heading.
  const auto print_row = [&](std::string_view label, const Load& load) {
    paper.Line("{}######.##      ######.##      ######.##", label, load.N, load.H, load.M);
  };
  PrintWideHeading(paper, "Belastungsdaten  ( kN, kNm )");
  paper.Line("Lastfall              N              H              M");
  paper.Rule("-", 55);
  print_row(PermanentLabel, soil.Input.Loads.Permanent);
  print_row(LiveLabel, soil.Input.Loads.Live);
  // The total is formed from the two load cases here and so cannot disagree with the rows above.
  print_row(TotalLabel, soil.Input.Loads.Total());
  paper.Line();
  paper.Line("Fundamenteigengewicht            ( kN )    : ######.##", soil.SelfWeight);
  paper.EmptyLines(2);
}

void PrintSoilResult(Paper& paper, const SoilResult& soil) {
  // Permanent and total loads each bring their own allowable value and verdict, so the two rows
  // can show different limits.
  const auto print_eccentricity = [&](std::string_view label, const Eccentricity& e) {
    paper.Line("{}       E  =  ##.##  {}  zul. E  =  ##.##", label, e.Value, LimitSign(e.IsAllowed()),
               e.Allowable);
  };
  paper.Underlined("Lastausmitten  ( m )");
  print_eccentricity(PermanentLabel, soil.Permanent);
  print_eccentricity(TotalLabel, soil.Total);
  paper.EmptyLines(2);
  paper.Line("Sohlpressung DIN 1054  (kN/m^2) = {}", PressureAgainstLimit(soil));
  paper.Rule("-", 31);
  paper.Line();
  paper.Underlined("Spannungsverteilung  ( kN/m^2 )");
  // The mean pressure above and the largest edge stress here have different limits, each with its
  // own verdict.
  paper.Line("            Max. S              = {}", EdgePressureAgainstLimit(soil));
  paper.Line("            Min. S              = #####.##", soil.Stress.Smallest);
  paper.Line();
  paper.Underlined("Bemessungsmomente  ( kNm )");
  paper.Line("            MX                  = #####.##", soil.MX);
  paper.Line("            MY                  = #####.##", soil.MY);
}

void PrintPlate(Paper& paper, const PlateResult& plate) {
  const float beta_s = plate.Materials.BetaS;
  PrintWideHeading(paper, "Angaben für die Bemessung");
  paper.Line("Betongüte             :      B    {}", plate.Materials.Concrete.Grade);
  // The tensile strength is looked up from the yield strength, so the pair always belongs
  // together.
  paper.Line("Stahlgüte             :      BSt  {}/ {}", beta_s, ground::TensileStrengthText(beta_s));
  paper.Line();
  paper.Line("Statische Nutzhöhe für MX       ( m )     : #####.###", plate.Depths.X);
  paper.Line("Statische Nutzhöhe für MY       ( m )     : #####.###", plate.Depths.Y);
  paper.EmptyLines(2);
  PrintWideHeading(paper, "Erf. Gesamtbewehrung  ( cm^2 )");
  paper.Line();
  paper.Line("            AS - X              = #####.###", plate.X.Steel.Area);
  paper.Line("            AS - Y              = #####.###", plate.Y.Steel.Area);
  paper.Line();
  // On paper the two proposals follow each other without a gap.
  WritePlateBars(paper, plate, 0);
  paper.EmptyLines(6);
}

// The order follows the calculation: the stress comes first, then the strip ratio, which was
// chosen with the stress in view, and last the limits that were found with that ratio.
void PrintPunching(Paper& paper, const PunchingResult& punching) {
  paper.Underlined("Querkraft im Rundschnitt  ( kN )");
  paper.Line("            red. Q              = #####.###", punching.Stress.ReducedShear);
  paper.Line();
  paper.Underlined("Rechenwert der Schubspannung  ( MN/m^2 )");
  paper.Line("            Tau                 = #####.###", punching.Stress.Tau);
  paper.EmptyLines(2);
  paper.Line("Bewehrungsgehalt im Gurtstreifen          = #####.###  %", punching.StripRatio);
  paper.Line();
  paper.Underlined("Schubspannungsgrenzen  ( MN/m^2 )");
  paper.Line("            Tau 011             = #####.###", punching.Tau011);
  paper.Line("            Tau 02              = #####.###", punching.Tau02);
  paper.Line();
  // Exactly one outcome is printed. An amount of shear steel appears only in the middle case;
  // below it none is needed, and above it the stress is too high for a figure to be given. There
  // is no default branch, so a new verdict needs its own case or it prints nothing.
  switch (punching.Verdict()) {
    case PunchingVerdict::NoShearSteel: paper.Line("  Keine Schubbewehrung erforderlich  !!"); break;
    case PunchingVerdict::ShearSteel:
      paper.Line("Erf. Schubbewehrung  ( cm^2)    = #####.###", punching.ShearSteel);
      break;
    case PunchingVerdict::TooHigh: paper.Line("  Schubspannungswert zu groß  !!"); break;
  }
  paper.EmptyLines(3);
}

}  // namespace

// Compares nothing itself: whether a value equal to its limit counts as within is decided by the
// caller's check.
std::string_view LimitSign(bool is_within) {
  return is_within ? "<" : ">";
}

std::string PressureAgainstLimit(const SoilResult& soil) {
  return AgainstLimit(soil.Pressure, soil.PressureIsBelowLimit(), soil.Input.AllowablePressure);
}

// The edge is held against 1.3 times the allowable pressure: 200 kN/m² gives a limit of 260.00.
std::string EdgePressureAgainstLimit(const SoilResult& soil) {
  return AgainstLimit(soil.Stress.Largest, soil.EdgePressureIsBelowLimit(),
                      soil.Input.AllowableEdgePressure());
}

// Count, diameter in mm and area come from the proposal, while / 15 and / 20 are fixed text, since
// Bars carries no spacing. Fourteen bars of 14 mm print an area of 21.55 cm².
void WritePlateBars(TextOut& out, const PlateResult& plate, int empty_lines_between) {
  const Bars& x = plate.X.Proposal;
  const Bars& y = plate.Y.Proposal;
  out.Line("Vorschlag :  AS-X =### φ ### / 15  = ###.## cm^2", x.Count, x.Diameter, x.Area);
  out.EmptyLines(empty_lines_between);
  out.Line("Vorschlag :  AS-Y =### φ ### / 20  = ###.## cm^2", y.Count, y.Diameter, y.Area);
}

void PrintPosition(Paper& paper, std::string_view position) {
  paper.Line();
  paper.Line("Position  :  {}", position);
  paper.Rule("=", 55);
  paper.Line();
}

void PrintFooting(Paper& paper, const FootingDesign& design) {
  const Footing& footing = design.Soil.Input;
  paper.PrintPageHeader();
  paper.Line();
  PrintWideHeading(paper, "EINZELFUNDAMENT", "=");
  PrintPosition(paper, Fit(footing.Position, 33));
  PrintDimensions(paper, footing.Size);
  PrintLoads(paper, design.Soil);
  PrintSoilResult(paper, design.Soil);
  // The first page has to be closed before the next header is printed. The second page is left
  // open at the end, so the caller decides what follows on it.
  paper.EndPage();

  paper.PrintPageHeader();
  PrintPosition(paper, footing.Position);
  paper.Line();
  PrintPlate(paper, design.Plate);
  PrintPunching(paper, design.Punching);
}

}  // namespace dravok::fumo
