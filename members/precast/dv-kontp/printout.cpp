/*
 * Prints the finished design on two sheets, reading everything from one ConnectionDesign and
 * calculating nothing itself. The first sheet holds the input, the plate's size, the bolts and
 * their anchorage; the second holds the proofs, the thickness and the weld. PrintConnection stops
 * below the sketch's heading without ending the second sheet, so PrintPieceCount has to follow it,
 * after the sketch. Blocks shared with the screen come from the Write functions, which take a
 * TextOut and so accept the paper as well.
 */
#include "members/precast/dv-kontp/printout.h"

#include "members/precast/dv-kontp/result_lines.h"

namespace dravok::kontp {
namespace {

// Needed at the top of both sheets. The margin code follows the page header, so the header goes
// out before the margin is set.
void BeginSheet(Paper& paper) {
  paper.PrintPageHeader();
  paper.Send(Code::LeftMargin1);
}

// The input is printed as it was entered, without the fixed number fields used for calculated
// values.
void PrintSection(TextOut& out, const Connection& input) {
  WriteProgramHeading(out);
  out.Line();
  WriteHeading(out, "Fertigteil - Querschnitt :", "-");
  out.Line("   Breite (mm)            = {}", input.SectionWidth);
  out.Line("   Tiefe (mm)             = {}", input.SectionDepth);
  out.Line();
  WriteMaterials(out);
  out.Line();
}

// Signs are kept here, although the plate's forces use the loads without them.
void PrintLoads(TextOut& out, const Connection& input) {
  WriteHeading(out, "Äußere Lasten :", "-");
  out.Line("   Moment (kNm)           = {}", input.PlateMoment);
  out.Line("   Querkraft (kN)         = {}", input.PlateShear);
  out.Line("   Horizontalkraft (kN)   = {}", input.PlateNormalForce);
  out.Line();
  WriteHeading(out, "Last - Exzentrizitäten :", "-");
  out.Line("   Außermitte zur Symmetrieachse (mm)      = {}", input.AxisEccentricity);
  out.Line("   Abstand Lastangriff, außen (mm)         = {}", input.OuterLoadDistance);
  out.Line();
}

void PrintPlateSize(TextOut& out, const ConnectionDesign& design) {
  WriteHeading(out, "Kontaktplatten - Geometrie", "=");
  out.Line("   Vorgabe Platten - Höhe (mm)                 = {}", design.Input.PlateHeight);
  out.Line("           --------------                        ----");
  out.Line("   Gewählte Platten - Breite (mm)              = {}", design.Input.PlateWidth);
  out.Line("            ----------------                     ----");
  // The < is fixed text and is not tested here. It relies on PlateSizePage having refused any
  // width below the required one.
  out.Line("   max. Beton-Spannung = ##.### < zul. = {} kN/cm2", design.ConcreteStress, ConcreteStressLimit);
  out.Line();
}

// The first three lines repeat the input; the rest gives the count, area, distances and forces
// that follow from it.
void PrintBolts(TextOut& out, const ConnectionDesign& design) {
  WriteHeading(out, "Dimensionierung der Verankerungs - Stähle : BOLZEN", "=");
  out.Line("   Vorgabe Bolzen - Durchmesser (mm)              = {}", design.Input.BoltDiameter);
  out.Line("   Vorgabe Bolzen - Anzahl, pro Reihe  (Stück)    = {}", design.Input.BoltsPerRow);
  out.Line("   Vorgabe Bolzen - Reihen, untereinander (Stück) = {}", design.Input.BoltRows);
  WriteChosenBolts(out, design.Input);
  WriteBoltDistances(out, design.Layout);
  WriteBoltForces(out, design.Forces);
  out.Line();
}

// The calculated lengths come first and the chosen length below them, so the two can be compared
// on the sheet.
void PrintAnchorage(TextOut& out, const ConnectionDesign& design) {
  WriteAnchorage(out, design.BoltAnchorage);
  out.Line("   Vorgabe Verankerungstiefe = Bolzenlänge (mm) = {}", design.Input.BoltLength);
  out.Line("                               -----------------------");
  out.Line("   Auskragende Länge des Bolzens  f  (mm)       = {}", design.Input.BoltProjection);
  out.Line("   Bolzen gerade/Winkel - Ende (g/w)            = {}", design.Input.BoltEndForm);
}

void PrintProofs(TextOut& out, const BoltProofs& proofs) {
  WriteHeading(out, "Nachweise der Bolzen :", "=");
  out.Line(MethodSource);
  // Compact leaves out the underlines and the blank line between the proofs, which saves room on
  // the sheet.
  WriteBoltProofs(out, proofs, ProofStyle::Compact);
  out.Line();
}

// Prints the table's value and the elastic one separately, not the larger of them. The chosen
// thickness may lie below either, because ThicknessPage only warns.
void PrintThickness(TextOut& out, const ConnectionDesign& design) {
  WriteHeading(out, "Platten - Dicke :", "=");
  out.Line(ThicknessTableSource);
  WriteRequiredThickness(out, design.Thickness.TablePlateThickness);
  out.Line("   lt. Elastische Berechnung (Nährung) :");
  WriteRequiredThickness(out, design.Thickness.ElasticPlateThickness);
  out.Line("   Vorgabe der Platten - Dicke (mm)        = {}", design.Input.PlateThickness);
  out.Lines({"               ---------------------------------", ""});
}

void PrintWeld(TextOut& out, const Weld& weld) {
  WriteHeading(out, "Schweiß - Naht  Stärke :", "=");
  out.Line("   Zur Ausführung kommen Kehlnähte.");
  out.Line("   a Kehl    >=#### mm            a Kehl    <=#### mm", weld.WeldMin, weld.WeldMax);
  WriteWeldSize(out, weld.WeldSize);
  out.Line("   Sigma 1 = M/W + N/Aw   =####.#    Sigma 2 = Q/Aw         =####.# Kn/cm2", weld.WeldStress1,
           weld.WeldStress2);
  // Write leaves the line open, so the verdict that follows lands beside Sigma 3.
  out.Write("   Sigma 3 = Sigma V      =####.# ", weld.WeldStress3);
  // One test decides for all three stresses, since Sigma 3 is never the smallest. A Sigma 3 of
  // exactly 13.5 already counts as too high.
  out.Line(weld.Holds() ? "   Spannungen alle < zul. = {}Kn/cm2" : "   Spannungen z.T. > zul. = {} Kn/cm2",
           WeldStressLimit);
  out.Line();
}

}  // namespace

// The order of the calls is the order on the paper. FormFeed parts the sheets, and the second
// needs its own BeginSheet.
void PrintConnection(Paper& paper, const ConnectionDesign& design) {
  BeginSheet(paper);
  PrintSection(paper, design.Input);
  PrintLoads(paper, design.Input);
  PrintPlateSize(paper, design);
  PrintBolts(paper, design);
  PrintAnchorage(paper, design);
  paper.FormFeed();

  BeginSheet(paper);
  PrintProofs(paper, design.Proofs);
  PrintThickness(paper, design);
  PrintWeld(paper, design.FilletWeld);
  // No form feed may follow these lines, or the sketch would land on a different sheet from its
  // heading.
  paper.Line("           System - Skizze   Kontakt - Platte    ####.# kg", design.SteelWeight);
  paper.Line("           ==================================");
}

// The count is text and is printed as it is given, without being read as a number. EndPage closes
// the sheet that PrintConnection left open.
void PrintPieceCount(Paper& paper, std::string_view piece_count) {
  paper.Line("      {}  Stück", piece_count);
  paper.Line();
  paper.EndPage();
}

}  // namespace dravok::kontp
