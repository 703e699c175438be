/*
 * Asks for the section, the loads, the plate's size and its thickness, one page at a time. The
 * answers go straight into the shared Connection and are checked there, so a refused value stays
 * in it until it is overwritten. A refusal returns the same page again, and an accepted page ends
 * with the correction question before it names its successor. The plate's forces need the loads
 * and the height, so the loads come before the plate size and the height before the width.
 */
#include "members/precast/dv-kontp/plate_dialog.h"

#include "members/precast/dv-kontp/plate.h"
#include "members/precast/dv-kontp/result_lines.h"
#include "toolbox/prompts.h"

namespace dravok::kontp {
namespace {

constexpr float MinSectionSide = 60;  // mm

// Shows the pressure and the width that the height leads to, so that the height can be changed
// before a width is chosen. Only J or j counts as yes; an empty or other answer keeps the height.
bool WantsOtherHeight(Console& console, const PlateForces& forces) {
  console.Line();
  console.Line("   Summe H = H außen + M außen / Platten-Höhe' =#####.# kN", forces.PlatePressure);
  console.Line();
  console.Line("   Erf. Platten - Breite (mm)                  = ######", forces.RequiredPlateWidth);
  console.Line();
  const std::string answer = console.AskText("   Vorgabe Platten - Höhe NEU wählen ? (J/N) ... ");
  return answer == "J" || answer == "j";
}

// The width must lie between the required width and that of the precast section, both ends
// included. With 120 mm required and a section of 200 mm, 120 and 200 pass while 119 and 201 lead
// back to the height.
Page AskPlateWidth(Console& console, Connection& connection, const PlateForces& forces) {
  console.Line();
  AskDefault(console, "   Gewählte Platten - Breite (mm)    <######", connection.PlateWidth);
  console.Lines({"            ----------------                    ----", ""});
  if (connection.PlateWidth > connection.SectionWidth)
    return SendBack(console, "   Kontakt - Platte ist breiter als Fertigteil ! Neu wählen !",
                    Page::PlateSize);
  // Shear alone requires no width, but the plate must still have one.
  if (connection.PlateWidth < forces.RequiredPlateWidth || connection.PlateWidth <= 0)
    return SendBack(console, PlateTooSmall, Page::PlateSize);

  console.Line();
  // The < is fixed text. RequiredPlateWidth is the width at which the stress reaches the limit, so
  // the check above has already ruled out narrower plates.
  console.Line("   Beton-Spannung = Summe H / Platten-Fläche   =##.### < zul. = {} kN/cm2",
               ConcreteStress(connection), ConcreteStressLimit);
  return RepeatOrGoOn(console, Page::PlateSize, Page::Bolts);
}

void ShowThicknessRequirement(Console& console, const ThicknessRequirement& required) {
  console.Line();
  WriteHeading(console, "Platten - Dicke :", "=");
  console.Lines({"", ThicknessTableSource});
  WriteRequiredThickness(console, required.TablePlateThickness);
  console.Lines({"", "   Elastische Berechnung (Nährung) :"});
  WriteRequiredThickness(console, required.ElasticPlateThickness);
  console.Line();
  console.Line("   erf. max. Platten - Dicke     =##### mm", required.RequiredPlateThickness);
  console.EmptyLines(2);
}

}  // namespace

// Both sides need at least 60 mm; 60 itself passes. The materials are fixed text and appear only
// once the section is accepted.
Page SectionPage(Console& console, Connection& connection) {
  console.Lines({"", "<Dravok>", ""});
  WriteProgramHeading(console);
  console.EmptyLines(2);
  WriteHeading(console, "Fertigteil - Querschnitt :", "-");
  AskDefault(console, "   Breite (mm)    <######", connection.SectionWidth);
  AskDefault(console, "   Tiefe  (mm)    <######", connection.SectionDepth);
  console.Line();
  if (connection.SectionWidth < MinSectionSide || connection.SectionDepth < MinSectionSide)
    return SendBack(console, SectionTooSmall, Page::Section);
  WriteMaterials(console);
  return RepeatOrGoOn(console, Page::Section, Page::Loads);
}

// One load other than zero is enough to go on, and negative values are accepted because the
// plate's forces use absolute values. The eccentricities are asked after that check and have no
// limits of their own.
Page LoadPage(Console& console, Connection& connection) {
  console.Line();
  WriteHeading(console, "Lasten :", "=");
  console.Line();
  WriteHeading(console, "Äußere Lasten :", "-");
  AskDefault(console, "   Moment (kNm)            <#####.##", connection.PlateMoment);
  AskDefault(console, "   Querkraft (kN)          <#####.##", connection.PlateShear);
  AskDefault(console, "   Horizontalkraft (kN)    <#####.##", connection.PlateNormalForce);
  console.Line();
  if (connection.PlateMoment == 0 && connection.PlateShear == 0 && connection.PlateNormalForce == 0)
    return SendBack(console, "   So kann ich keine Kontakt - Platte rechnen ! NEU wählen !", Page::Loads);

  WriteHeading(console, "Last - Exzentrizitäten :", "-");
  AskDefault(console, "   Außermitte zur Symmetrieachse (mm)  <######", connection.AxisEccentricity);
  AskDefault(console, "   Abstand Lastangriff, außen (mm)     <######", connection.OuterLoadDistance);
  console.Line();
  return RepeatOrGoOn(console, Page::Loads, Page::PlateSize);
}

// Every refusal here, and the wish for another height, starts the page again from the height,
// because the required width depends on it.
Page PlateSizePage(Console& console, Connection& connection) {
  console.Line();
  WriteHeading(console, "Kontaktplatten - Geometrie", "=");
  console.Line();
  AskDefault(console, "   Vorgabe Platten - Höhe (mm)       <######", connection.PlateHeight);
  // Must come before ForcesOnPlate, which divides by the height less 50 mm.
  if (connection.PlateHeight < MinPlateHeight) {
    console.Line();
    return SendBack(console, "   Platten - Höhe >=60 mm  ! NEU wählen !", Page::PlateSize);
  }
  console.Line("           --------------                       ----");

  // Can be worked out before the width is known and stays valid while AskPlateWidth changes it,
  // since the width does not enter into it.
  const PlateForces forces = ForcesOnPlate(connection);
  if (WantsOtherHeight(console, forces)) return Page::PlateSize;
  return AskPlateWidth(console, connection, forces);
}

// The requirement comes from the bolts, the loads and the plate's size, not from the thickness, so
// it is worked out once before the question.
Page ThicknessPage(Console& console, Connection& connection) {
  const ThicknessRequirement required = RequiredThickness(connection);
  ShowThicknessRequirement(console, required);
  AskDefault(console, "   Vorgabe der Platten - Dicke (mm)     <#####", connection.PlateThickness);
  // This lower bound is binding, while the calculated requirement below only brings a warning.
  if (connection.PlateThickness < MinPlateThickness) {
    console.Line();
    return SendBack(
        console,
        Format("   Platten - Dicke soll >=##### mm betragen !  Bitte NEU wählen !", MinPlateThickness),
        Page::Thickness);
  }
  console.Line("               --------------------------------------");
  // With 12.7 mm required, 12 passes without a word; 11 brings the warning but can still be kept
  // at the correction question.
  if (!required.IsMetBy(connection.PlateThickness)) {
    console.Line();
    console.Line("   Achtung :  Platten - Dicke sollte >=##### mm betragen !",
                 required.RequiredPlateThickness);
  }
  return RepeatOrGoOn(console, Page::Thickness, Page::Weld);
}

}  // namespace dravok::kontp
