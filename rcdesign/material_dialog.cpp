/*
 * Asks for concrete and steel on one page and returns their properties. AskMaterials repeats
 * MaterialPage until its answers are accepted and confirmed. The codes are passed by reference all
 * the way down, so an answer becomes the default of the next round. MaterialPageRules decides how
 * refused answers and stored grades are treated.
 */
#include "rcdesign/material_dialog.h"

#include "toolbox/prompts.h"

namespace dravok {
namespace {

std::optional<Concrete> AskConcrete(Console& console, float& code, const MaterialPageRules& rules) {
  // The list offers codes, so a stored grade is converted before it is shown: with a largest code
  // of 5, a default of 25 becomes 2.
  code = ConcreteCodeOf(code, rules.LargestConcreteCode);
  console.Lines({
      "Betongüte    B15 = 1         B25 = 2",
      "=========    B35 = 3         B45 = 4",
      "             B55 = 5                ",
      "------------------------------------",
  });
  AskDefault(console, "Betongüte                <{}", code, ">   =  ");
  if (rules.EmptyLineAfterAnswers) console.Line();
  return ConcreteByCode(code);
}

std::optional<float> AskSteel(Console& console, float& code, const MaterialPageRules& rules) {
  code = SteelCodeOf(code, rules.LargestSteelCode);
  console.EmptyLines(2);
  console.Lines({
      "Stahlgüte           BSt 220 = 2",
      "=========           BSt 420 = 4",
      "                    BSt 500 = 5",
      "-------------------------------",
  });
  AskDefault(console, "Stahlgüte      <{}", code, ">   = ");
  if (rules.EmptyLineAfterAnswers) console.Line();
  // Where strengths are allowed, both 4 and 420 give 420 N/mm²; otherwise 420 is refused.
  return rules.TakesSteelStrength ? SteelByCodeOrStrength(code) : SteelByCode(code);
}

std::optional<Materials> MaterialPage(Console& console, MaterialCodes& codes,
                                      const MaterialPageRules& rules) {
  console.Clear();
  console.Use(Role::Title);
  console.Line();
  console.Underlined("Materialeingabe :", "=");
  console.Line();
  console.Use(Role::Normal);

  const std::optional<Concrete> concrete = AskConcrete(console, codes.Concrete, rules);
  if (!concrete) {
    ShowInputError(console);
    // Brings back both codes, the steel default included. Without stored codes the refused answer
    // stays as the next default.
    codes = rules.StoredCodes.value_or(codes);
    return std::nullopt;
  }
  // The accepted concrete is kept while the steel question repeats. If a refused steel repeats the
  // page instead, the loop ends after one round and the empty result makes AskMaterials start
  // over.
  do {
    if (const std::optional<float> beta_s = AskSteel(console, codes.Steel, rules))
      return Materials{*concrete, *beta_s};
    ShowInputError(console);
  } while (!rules.RefusedSteelRepeatsPage);
  return std::nullopt;
}

}  // namespace

Materials AskMaterials(Console& console, MaterialCodes& codes, const MaterialPageRules& rules) {
  std::optional<Materials> materials;
  RepeatUntilConfirmed(console, [&] {
    materials = MaterialPage(console, codes, rules);
    return materials.has_value();
  });
  // Relies on RepeatUntilConfirmed returning only after a round that reported a value; the page's
  // empty result must therefore count as false.
  return *materials;
}

void WriteConcreteCodes(TextOut& out) {
  out.Line("Betongüte    B15 = 1         B25 = 2");
  out.Line("             B35 = 3         B45 = 4*");
  out.Line("             B55 = 5                ");
  out.Rule("-", 36);
}

void WriteSteelCodes(TextOut& out, std::string_view default_mark) {
  out.Line("Stahlgüte           BSt 220 = 2");
  out.Line("                    BSt 420 = 4");
  // The mark goes in as a field, so the default empty mark adds nothing.
  out.Line("                    BSt 500 = 5{}", default_mark);
  out.Rule("-", 31);
}

}  // namespace dravok
