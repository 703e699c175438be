/*
 * Puts the results of the soil, plate and punching stages on the console and keeps no state of its
 * own. The values arrive calculated; these functions lay them out, ask the result types whether a
 * limit is met and pick the warning or closing line to match. ShowSoilResult hands its two
 * eccentricities to ShowEccentricity, whose false ends the page early, and its pressures to
 * ShowPressures, which cannot stop it.
 */
#include "members/ground/fumo/footing_screens.h"

#include "members/ground/base-slab/slab_report.h"
#include "members/ground/fumo/footing_report.h"
#include "toolbox/prompts.h"

namespace dravok::fumo {
namespace {

bool ShowEccentricity(Console& console, std::string_view label, const Eccentricity& e) {
  console.Line("{}      E  =  ##.##  {}  zul. E  =##.##", label, e.Value, LimitSign(e.IsAllowed()),
               e.Allowable);
  // An allowed value short-circuits past Refuse; a false from here is what ShowSoilResult passes
  // on to its caller.
  return e.IsAllowed() || Refuse(console);
}

void ShowPressures(Console& console, const SoilResult& soil) {
  console.Line("Sohlpressung nach DIN 1054  [ kN/m^2 ]  = {}", PressureAgainstLimit(soil));
  // The page runs on after this error. The edge pressure is checked separately below, so one
  // overload can raise two errors, as 143.33 against 100 and 133.33 against 130 do.
  if (!soil.PressureIsBelowLimit()) ShowInputError(console);
  console.Rule("-", 26);
  console.Line();
  console.Underlined("Spannungsverteilung für die Bemessung  [ kN/m^2 ]");
  console.Line("             Max. S              = {}", EdgePressureAgainstLimit(soil));
  if (!soil.EdgePressureIsBelowLimit()) ShowInputError(console);
  console.Line("             Min. S              = #####.##", soil.Stress.Smallest);
  console.Line();
}

}  // namespace

void ShowChangeSystem(Console& console, std::optional<Imbalance> reason) {
  ShowInputError(console);
  console.Clear();
  // An empty optional is unequal to any value, so this line is left out when no size was found.
  if (reason == Imbalance::NegativeEccentricity)
    console.Lines({"Es treten negative Lastausmitten auf !!", ""});
  console.Lines({"       System verändern !!", ""});
  WaitForKey(console);
}

bool ShowSoilResult(Console& console, const SoilResult& soil) {
  console.Line("Fundamenteigengewicht            [ kN ]    : ######.##", soil.SelfWeight);
  console.Lines({"", "Lastausmitten  [ m ] "});
  console.Rule("-", 20);
  // If the permanent load fails, the total load, the pressures and the moments stay unshown and
  // the closing key wait is skipped.
  if (!ShowEccentricity(console, PermanentLabel, soil.Permanent)) return false;
  if (!ShowEccentricity(console, TotalLabel, soil.Total)) return false;
  console.EmptyLines(2);
  ShowPressures(console, soil);
  console.Underlined("Bemessungsmomente  [ kNm ]");
  console.Line("             MX                  = #####.##", soil.MX);
  console.Line("             MY                  = #####.##", soil.MY);
  WaitForKey(console);
  return true;
}

void ShowPlate(Console& console, const PlateResult& plate) {
  console.Clear();
  // Warnings come after the clearing, so they stay on the page, and X goes before Y.
  for (const PlateLayer& layer : {plate.X, plate.Y})
    ground::WarnOfCompressionSteel(console, layer.Steel, "Druckbewehrung erforderlich  !!");
  console.Underlined("Erforderliche Gesamtbewehrung  [ cm^2 ]");
  console.Line();
  console.Line("             AS - X    = #####.##", plate.X.Steel.Area);
  console.Line();
  console.Line("             AS - Y    = #####.##", plate.Y.Steel.Area);
  console.EmptyLines(3);
  WritePlateBars(console, plate, 1);
  WaitForKey(console);
}

void ShowPunchingStress(Console& console, const PunchingStress& stress) {
  console.Clear();
  console.Line();
  console.Underlined("Querkraft im Rundschnitt  [ kN ]");
  console.Line("             red. Q              = #####.##", stress.ReducedShear);
  console.Line();
  console.Underlined("Rechenwert der Schubspannung  [ MN/m^2 ]");
  console.Line("             Tau                 = #####.##", stress.Tau);
  // No key is awaited here: the question for the ratio follows under these empty lines.
  console.EmptyLines(2);
}

void ShowPunchingLimits(Console& console, const PunchingResult& punching) {
  console.Clear();
  console.Underlined("Schubspannungsgrenzen  [ MN/m^2 ]");
  console.Line();
  console.Line("             Tau 011             = #####.##", punching.Tau011);
  console.Line("             Tau 02              = #####.##", punching.Tau02);
  console.EmptyLines(2);
  switch (punching.Verdict()) {
    case PunchingVerdict::NoShearSteel: console.Line("   Keine Schubbewehrung erforderlich  !"); break;
    case PunchingVerdict::ShearSteel:
      console.Line("   Erf. Schubbwwehrung  [ cm^2 ] = #####.##", punching.ShearSteel);
      break;
    case PunchingVerdict::TooHigh:
      console.Line("   Schubspannungswert zu groß  !!");
      // Returning here skips the key wait below; the error is closed with its own Enter.
      return ShowInputError(console);
  }
  WaitForKey(console);
}

}  // namespace dravok::fumo
