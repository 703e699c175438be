/*
 * Writes the printout of a calculated wall and supplies the section table that the screen shares.
 * PrintWall sets the order: inputs, then results, then the reinforcement sketch, with each page
 * opened by its header and closed by EndPage. The figures come from the WallResult as they are;
 * what is worked out here is how they read, such as verdicts, comparison signs and the sign of the
 * stresses. A result that may be missing goes through ValueOrDashes, so its line keeps its form.
 */
#include "members/ground/dv-wink/wall_report.h"

#include "members/ground/base-slab/slab_report.h"
#include "members/ground/dv-wink/wall_sketch.h"
#include "platform/text.h"

namespace dravok::wink {
namespace {

using ground::PrintWideHeading;

void PrintShape(Paper& paper, const WallShape& shape) {
  PrintWideHeading(paper, "WINKELSTÜTZWAND", "=");
  PrintSystemSketch(paper);
  paper.Line();
  paper.Line("Gesamthöhe der Wand   hg          ( m )  : #######.##", shape.Hg);
  paper.Line("Höhe des Wandfußes    h1          ( m )  : #######.##", shape.H1);
  paper.Line("Überdeckung vorn      h2          ( m )  : #######.##", shape.H2);
  paper.Line("Spornlänge vorn       b1          ( m )  : #######.##", shape.B1);
  paper.Line("Spornlänge hinten     b3          ( m )  : #######.##", shape.B3);
  paper.Line("Dicke der Wand        b2          ( m )  : #######.##", shape.B2);
  paper.Line("Abzug für Stat. Höhe (h'=h-c) c=  ( m )  : #######.##", shape.C);
  paper.EmptyLines(2);
}

void PrintSoil(Paper& paper, const Soil& soil) {
  PrintWideHeading(paper, "Bodenkennwerte");
  paper.Line("Spezifisches Gewicht       ( kN/m^3 )  : #######.##", soil.UnitWeight);
  paper.Line("Innerer Reibungswinkel       ( Grad )  : #######.##", soil.FrictionAngle);
  paper.Line("Wandreibungswinkel           ( Grad )  : #######.##", soil.WallFrictionAngle);
  paper.EmptyLines(2);
}

void PrintLoads(Paper& paper, const WallLoads& loads) {
  PrintWideHeading(paper, "Belastung");
  paper.Line("Verkehrslast oben          ( kN/m^2 )  : #######.##", loads.UpperSurcharge);
  paper.Line("Verkehrslast unten         ( kN/m^2 )  : #######.##", loads.LowerSurcharge);
  paper.Line();
  paper.Underlined("Linienlasten auf der Wand  ( kN/m, kNm/m )");
  paper.Line("               Ständig           Verkehr");
  paper.Rule("-", 42);
  // The member pointer picks the same component from both loads, so a label and its two numbers
  // stay together. The order, permanent before live, must match the heading above.
  for (const auto& [label, value] : LineLoadRows)
    paper.Line("{}#######.##     #######.##", label, loads.Permanent.*value, loads.Live.*value);
}

void PrintMaterials(Paper& paper, const Materials& materials) {
  PrintWideHeading(paper, "Biegebemessung");
  paper.Line("Betongüte             :         B    {}", materials.Concrete.Grade);
  // The number behind the slash is no input of its own; TensileStrengthText finds it from BetaS.
  paper.Line("Stahlgüte             :         BSt  {}/{}", materials.BetaS,
             ground::TensileStrengthText(materials.BetaS));
  paper.Line();
}

void PrintSliding(Paper& paper, const SlidingCase& sliding) {
  std::string_view verdict;
  // Without a safety the verdict stays empty and the line shows dashes alone. The limit itself
  // passes: exactly 1.5 is marked as greater, 1.49 as less and with an exclamation mark.
  if (sliding.Safety) verdict = *sliding.Safety >= RequiredSlidingSafety ? "  >  1.5" : "  <  1.5  !";
  paper.Line("{}          ###.## {}", sliding.Label, ValueOrDashes(sliding.Safety), verdict);
}

void PrintLoadCase(Paper& paper, const LoadCase& load_case) {
  const BaseCheck& base = load_case.Base;
  paper.Line("LF {}  :  {}", load_case.Number, load_case.Label);
  paper.Line("------");
  // The sign follows from whether there are stresses, not from a comparison made here.
  // BaseEccentricity gives none above the allowable value, so 0.40 against 0.30 prints ">", while
  // an eccentricity equal to the limit prints "<".
  paper.Line("  vorh. E = ###.###  m  {}  zul. E = ###.###  m", ValueOrDashes(base.Eccentricity),
             base.Stress ? "<" : ">", base.Allowable);
  if (base.Stress) {
    paper.Line();
    // The sign is turned for the output: a largest stress of 150 is printed as -150.0.
    paper.Line("                Sigma 1 = ######.### kN/m^2", -base.Stress->Largest);
    paper.Line("                Sigma 2 = ######.### kN/m^2", -base.Stress->Smallest);
  } else {
    // Also printed when the load does not press the base down at all; the eccentricity above then
    // shows dashes.
    paper.Line("    -  Klaffende Fuge !  -");
  }
  paper.Line();
}

void PrintResults(Paper& paper, const WallResult& result) {
  PrintMaterials(paper, result.Input.Materials);
  PrintWideHeading(paper, "Vorhandene Gleitsicherheit");
  for (const SlidingCase& sliding : result.Sliding) PrintSliding(paper, sliding);
  paper.EmptyLines(2);
  PrintWideHeading(paper, "Lastausmitten, Bodenpressungen");
  for (const LoadCase& load_case : result.Cases) PrintLoadCase(paper, load_case);
  paper.Line();
  PrintWideHeading(paper, "Momente, Bewehrung");
  // The chosen bars are filled in by hand.
  WriteSections(paper, result, {.LabelWidth = 22, .BehindArea = "  gew.:_______________"});
}

}  // namespace

// Zero is a value and is written as a number; only an empty optional becomes dashes.
Field ValueOrDashes(std::optional<float> value) {
  return value ? Field(*value) : Field("---");
}

// Writes to any TextOut, which is how paper and screen get the same table. Both differ only in the
// style: the label column is 22 wide on paper and 23 on the screen, and paper adds text behind the
// steel area. Every label is padded, even an empty one, so that the columns line up.
void WriteSections(TextOut& out, const WallResult& result, SectionTableStyle style) {
  const auto label = [&](std::string_view text) { return PadRight(text, style.LabelWidth); };
  const auto write_moment = [&](std::string_view name, const SectionResult& section) {
    out.Line("{}:         M = ######.###  kNm/m", label(name), section.M);
  };
  const auto write_axial_force = [&](std::string_view cut, const SectionResult& section) {
    out.Line("{}          N = ######.###  kN/m", label(cut), section.N);
  };
  const auto write_steel = [&](std::string_view cut, const SectionResult& section) {
    // A section that cannot be designed has ground::CannotBeDesigned as its area, and this goes
    // through the same picture as a real one.
    out.Line("{}    erf. as = ######.###  cm^2/m{}", label(cut), section.Steel.Area, style.BehindArea);
  };
  write_moment("Aufgehende Wand", result.Stem);
  write_axial_force(" 1 - 1", result.Stem);
  write_steel("", result.Stem);
  out.Line();
  // The toe has no line for N, because DesignToe leaves it at 0. Its cut label therefore stands on
  // the steel line.
  write_moment("Vorderer Sporn", result.Toe);
  write_steel(" 2 - 2", result.Toe);
  out.Line();
  write_moment("Hinterer Sporn", result.Heel);
  write_axial_force(" 3 - 3", result.Heel);
  write_steel("", result.Heel);
}

void PrintWall(Paper& paper, const WallResult& result) {
  paper.PrintPageHeader();
  PrintShape(paper, result.Input.Shape);
  PrintSoil(paper, result.Input.Soil);
  PrintLoads(paper, result.Input.Loads);
  paper.EndPage();

  paper.PrintPageHeader();
  PrintResults(paper, result);
  paper.EndPage();

  paper.PrintPageHeader();
  WriteReinforcementSketch(paper, result);
  paper.EndPage();
}

}  // namespace dravok::wink
