/*
 * Leads through the sketch and the pages for shape, soil, loads and materials, writing the answers
 * straight into the caller's wall. RepeatUntilConfirmed drives each page and may run it several
 * times. As the pages edit in place, a further pass offers the shape and soil values typed before.
 * The shape and materials pages can refuse their input; the other two take what they get.
 */
#include "members/ground/dv-wink/wall_dialog.h"

#include "members/ground/base-slab/slab_report.h"
#include "members/ground/dv-wink/wall_sketch.h"
#include "platform/number_form.h"
#include "rcdesign/material_dialog.h"
#include "toolbox/prompts.h"

namespace dravok::wink {
namespace {

constexpr float DefaultConcreteCode = 4;
constexpr float DefaultSteelCode = 5;

void StartPage(Console& console, std::string_view title, std::string_view underline = "-") {
  console.Clear();
  console.Underlined(title, underline);
  console.Line();
}

void AskValue(Console& console, std::string_view label, float& value) {
  console.Write(label);
  AskDefault(console, "  <####.##", value);
  console.Line();
}

bool ShapePage(Console& console, WallShape& shape) {
  StartPage(console, "W I N K E L S T Ü T Z W A N D", "=");
  AskValue(console, "Gesamthöhe der Wand   hg           [ m ]", shape.Hg);
  AskValue(console, "Höhe des Wandfußes    h1           [ m ]", shape.H1);
  AskValue(console, "Überdeckung vorn      h2           [ m ]", shape.H2);
  AskValue(console, "Spornlänge vorn       b1           [ m ]", shape.B1);
  AskValue(console, "Spornlänge hinten     b3           [ m ]", shape.B3);
  AskValue(console, "Dicke der Wand        b2           [ m ]", shape.B2);
  // The outline has to hold before the cover is asked for, as the cover is measured against it:
  // with h1 = 0.40 and b2 = 0.30, c must stay below 0.30. The outline check lets h1 or b2 be 0,
  // but then no cover can pass, since c would have to be both at least 0 and less than 0.
  if (!shape.HasValidOutline()) return Refuse(console);
  AskValue(console, "Abzug für Stat. Höhe (h'=h-c) c=   [ m ]", shape.C);
  return shape.HasValidCover() || Refuse(console);
}

void SoilPage(Console& console, Soil& soil) {
  StartPage(console, "Bodenkennwerte");
  AskValue(console, "Spezifisches Gewicht        [ kN/m^3 ]", soil.UnitWeight);
  AskValue(console, "Innerer Reibungswinkel        [ Grad ]", soil.FrictionAngle);
  AskValue(console, "Wandreibungswinkel            [ Grad ]", soil.WallFrictionAngle);
}

void LoadPage(Console& console, WallLoads& loads) {
  StartPage(console, "Belastung");
  AskValue(console, "Verkehrslast oben           [ kN/m^2 ]", loads.UpperSurcharge);
  AskValue(console, "Verkehrslast unten          [ kN/m^2 ]", loads.LowerSurcharge);
  console.Line();
  console.Underlined("Linienlasten auf der Wand  [ kN/m, kNm/m ]");
  console.Lines({"", "                  Ständig             Verkehr"});
  console.Rule("-", 47);
  // The table's rows are at fixed places, 15, 17 and 19, so a change to the number of lines
  // written above must be matched here.
  int row = 15;
  for (const auto& [label, value] : LineLoadRows) {
    console.WriteAt(row, 1, label);
    console.Locate(row, 20);
    // No default is offered, unlike in AskValue: the answer replaces the old line load on every
    // pass through the page.
    loads.Permanent.*value = console.AskNumber(" ");
    console.Locate(row, 40);
    loads.Live.*value = console.AskNumber(" ");
    row += 2;
  }
}

// Zero or a negative number selects the default, so 0 gives 4 for concrete and 5 for steel.
// Whether a positive code exists is for the caller to find out.
float AskCode(Console& console, std::string_view prompt, float default_code) {
  const float code = console.AskNumber(prompt);
  console.Line();
  return code > 0 ? code : default_code;
}

// An unknown code is asked for again on the spot, without refusing the page, so the concrete
// already chosen is not lost.
float AskSteel(Console& console) {
  while (true) {
    console.Line();
    WriteSteelCodes(console, "*");
    const float code = AskCode(console, "Stahlgüte   [ 2 / 4 / 5 ]   = ", DefaultSteelCode);
    if (const std::optional<float> beta_s = SteelByCode(code)) return *beta_s;
    ShowInputError(console);
  }
}

bool MaterialsPage(Console& console, Materials& materials) {
  StartPage(console, "Material für Biegebemessung");
  WriteConcreteCodes(console);
  const std::optional<Concrete> concrete =
      ConcreteByCode(AskCode(console, "Betongüte  [ 1 / 2 / 3 / 4 / 5 ] = ", DefaultConcreteCode));
  if (!concrete) return Refuse(console);
  // Reached only with a known concrete, and assigned once the steel is known too; a refused
  // concrete leaves the old materials untouched.
  materials = {*concrete, AskSteel(console)};
  return true;
}

}  // namespace

void AskWall(Console& console, Wall& wall) {
  ShowSystemSketch(console);
  WaitForKey(console);
  RepeatUntilConfirmed(console, [&] { return ShapePage(console, wall.Shape); });
  // Neither soil nor loads are checked on their pages. Angles without an active pressure come to
  // light only in ForcesOn, which throws.
  RepeatUntilConfirmed(console, [&] { SoilPage(console, wall.Soil); });
  RepeatUntilConfirmed(console, [&] { LoadPage(console, wall.Loads); });
  RepeatUntilConfirmed(console, [&] { return MaterialsPage(console, wall.Materials); });
  console.Clear();
}

ClosingChoice WallMenu(Console& console) {
  return AskClosingMenu(console, "W I N K E L S T Ü T Z W A N D", "Ausgabe wiederholen");
}

}  // namespace dravok::wink
