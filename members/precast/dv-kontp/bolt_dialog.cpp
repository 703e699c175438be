/*
 * Asks for the anchor bolts, their length and their end, and shows the proofs, one console page at
 * a time. The pages share one Connection: answers go straight into it and are checked afterwards,
 * so a refused value stays there until it is typed over. A page returns the page that follows, on
 * a refusal the same one or an earlier one. The order matters, since the proofs divide by lever
 * arms that the bolt page has found to be above 0.
 */
#include "members/precast/dv-kontp/bolt_dialog.h"

#include "members/precast/dv-kontp/bolts.h"
#include "members/precast/dv-kontp/result_lines.h"
#include "platform/number_form.h"
#include "toolbox/prompts.h"

namespace dravok::kontp {
namespace {

// Turns down 0, negative numbers and fractions such as 1.5, as the answers are floats.
bool IsCount(float value) {
  return value >= 1 && IsWhole(value);
}

Page SendBackForLeverArm(Console& console, const Connection& connection) {
  if (SectionHasRoomForBolts(connection)) return SendBack(console, PlateTooSmall, Page::PlateSize);
  // No other plate would do either, and no way leads back from the plate's page to the section.
  console.Line(PlateTooSmall);
  return SendBack(console, SectionTooSmall, Page::Section);
}

// The lever arms come first: the forces divide by them, and the greatest counts mean nothing
// without them. On a plate 200 mm wide, bolts of 16 mm leave 136 mm at a spacing of 64 mm, so 3
// per row pass and 4 are refused.
Page PlaceBolts(Console& console, const Connection& connection) {
  const BoltLayout layout = LayOutBolts(connection);
  WriteBoltDistances(console, layout);
  const auto too_many = [&](std::string_view what, float most) {
    return SendBack(console, Format("   Zul. Bolzen {} ={} > vorhanden  ! NEU wählen !", what, most),
                    Page::PlateSize);
  };
  if (!layout.HasLeverArms()) return SendBackForLeverArm(console, connection);
  if (connection.BoltsPerRow > layout.MaxBoltsPerRow())
    return too_many("Anzahl pro Reihe", layout.MaxBoltsPerRow());
  if (connection.BoltRows > layout.MaxBoltRows())
    return too_many("Reihen, untereinander", layout.MaxBoltRows());

  WriteBoltForces(console, ForcesInBolts(connection));
  return RepeatOrGoOn(console, Page::Bolts, Page::Anchorage);
}

}  // namespace

Page BoltPage(Console& console, Connection& connection) {
  console.Line();
  WriteHeading(console, "Dimensionierung der Verankerungs - Stähle : BOLZEN", "=");
  console.Line();
  AskDefault(console, "   Vorgabe Bolzen - Durchmesser (mm)              <####", connection.BoltDiameter);
  AskDefault(console, "   Vorgabe Bolzen - Anzahl, pro Reihe  (Stück)    <####", connection.BoltsPerRow);
  AskDefault(console, "   Vorgabe Bolzen - Reihen, untereinander (Stück) <####", connection.BoltRows);
  console.Line();
  WriteChosenBolts(console, connection);
  console.Line();
  if (connection.BoltDiameter < MinBoltDiameter)
    return SendBack(console, "   Bolzen - Durchmesser >= 4 mm  !  NEU wählen !", Page::Bolts);
  // The count is a product, so -2 per row in -2 rows gives 4 and passes here; IsCount below stops
  // it.
  if (BoltCount(connection) < 2)
    return SendBack(console, "   Bolzen - Gesamt-Anzahl >= 2 Stück  !  NEU wählen !", Page::Bolts);
  if (!IsCount(connection.BoltsPerRow) || !IsCount(connection.BoltRows)) {
    ShowInputError(console);
    return Page::Bolts;
  }
  return PlaceBolts(console, connection);
}

Page AnchoragePage(Console& console, Connection& connection) {
  const Anchorage anchorage = RequiredAnchorage(connection);
  console.Line();
  WriteAnchorage(console, anchorage);
  console.Line();
  AskDefault(console, "   Vorgabe Verankerungstiefe = Bolzenlänge (mm) <#####", connection.BoltLength);
  // Five diameters are the least, so 16 mm bolts need 80 mm and 79 is refused.
  if (connection.BoltLength < anchorage.MinBoltLength) {
    return SendBack(console,
                    Format("   Bolzenlänge muß >= {} mm betragen  ! NEU wählen !", anchorage.MinBoltLength),
                    Page::Anchorage);
  }
  console.Lines({"                               ------------------------------", ""});
  AskDefault(console, "   Auskragende Länge des Bolzens  f  (mm)       <#####", connection.BoltProjection);
  // A negative projection would shrink the divisor in AllowableShear and so raise the allowable
  // force.
  if (connection.BoltProjection < 0) {
    ShowInputError(console);
    return Page::Anchorage;
  }
  console.Line();
  connection.BoltEndForm = console.AskText("   Bolzen gerade/Winkel - Ende       (g/w) ...          = ");
  return RepeatOrGoOn(console, Page::Anchorage, Page::Proofs);
}

// Both proofs must hold to go on to the thickness. A failure leads back to the plate size, as a
// larger plate lengthens the lever arms, and the bolts are asked again after it.
Page ProofPage(Console& console, const Connection& connection) {
  const BoltProofs proofs = ProveBolts(connection);
  console.Line();
  WriteHeading(console, "Nachweise der Bolzen :", "=");
  console.Lines({"", MethodSource, ""});
  WriteBoltProofs(console, proofs, ProofStyle::Underlined);
  WaitForKey(console);
  return proofs.Shear.Holds() && proofs.Tension.Holds() ? Page::Thickness : Page::PlateSize;
}

}  // namespace dravok::kontp
