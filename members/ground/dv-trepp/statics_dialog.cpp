/*
 * Asks for the slab's thickness, loads and materials and shows at once what follows from them. The
 * weight appears between thickness and loads, because it depends on the thickness alone. The
 * answers go straight into the caller's objects, so they are the defaults of the next round.
 */
#include "members/ground/dv-trepp/statics_dialog.h"

#include <limits>

#include "toolbox/prompts.h"

namespace dravok::trepp {
namespace {

// Clears the screen first, so each round of AskSlab starts on an empty page.
void AskThickness(Console& console, float& thickness) {
  console.Clear();
  console.Use(Role::Title);
  console.Lines({"", "Statik und Bemessung", "--------------------", ""});
  console.Use(Role::Normal);
  AskDefault(console, "Treppendicke d in Meter  <####.###", thickness);
}

void ShowSpan(Console& console, StairSpan span) {
  console.Line();
  console.Line("Treppengewicht ####.## KN  für 1.00 m Breite", span.Weight);
  console.Line();
  console.Line("Statische Treppenlänge ####.## m", span.StaticLength);
}

void AskLoads(Console& console, AreaLoads& loads) {
  console.Lines({"", "Eingabe der Belastung", "---------------------"});
  AskDefault(console, "Treppenbelag    in KN/m2  <####.###", loads.Finish);
  AskDefault(console, "Unterdecke/Putz in KN/m2  <####.###", loads.Soffit);
  AskDefault(console, "Nutzlast        in KN/m2  <####.###", loads.LiveLoad);
}

void ShowForces(Console& console, StairForces forces) {
  console.Lines({"", "Bemessung und Schnittgrößen", "---------------------------"});
  console.Line("Treppenlast      ####.## KN/m2", forces.Load);
  console.Line("Auflager Av = Bv ####.## KN/m", forces.SupportForce);
  console.Line("Biegemoment M    ####.## KNm/m", forces.Moment);
}

}  // namespace

// An overflow in SpanOf or ForcesOf leaves this dialog as an exception; what was typed up to then
// stays in slab.
void AskSlab(Console& console, const StairGeometry& geometry, StairSlab& slab) {
  RepeatUntilConfirmed(console, [&] {
    AskThickness(console, slab.Thickness);
    // Only the thickness is checked, and before SpanOf uses it. Loads are taken as typed, negative
    // ones too.
    if (slab.Thickness <= 0) return Refuse(console);
    const StairSpan span = SpanOf(geometry, slab.Thickness);
    ShowSpan(console, span);
    AskLoads(console, slab.Loads);
    // DesignStair computes span and forces again with the same functions, so the design rests on
    // the figures confirmed here.
    ShowForces(console, ForcesOf(span, slab.Loads));
    return true;
  });
}

Materials AskStairMaterials(Console& console, MaterialCodes& codes) {
  // Only the file may hold a grade for a code; a refused answer is offered again as it was typed.
  const float no_limit = std::numeric_limits<float>::max();
  return AskMaterials(console, codes,
                      {.LargestConcreteCode = no_limit,
                       .LargestSteelCode = no_limit,
                       .TakesSteelStrength = false,
                       .EmptyLineAfterAnswers = false});
}

}  // namespace dravok::trepp
