/*
 * Leads the user from the input through soil pressure and plate design to punching. Each of the
 * three entry points runs all later stages too, so a change at one stage renews what depends on
 * it. The work object carries the state between them: the record with the values to offer next,
 * the confirmed size, the state of the size proposal, and the results. An unbalanced footing or a
 * failed size search ends the chain with a message.
 */
#include "members/ground/fumo/design_dialog.h"

#include <utility>

#include "members/ground/base-slab/slab_report.h"
#include "members/ground/fumo/footing_dialog.h"
#include "members/ground/fumo/footing_screens.h"
#include "members/ground/fumo/page_parts.h"
#include "toolbox/prompts.h"

namespace dravok::fumo {
namespace {

constexpr float LargestConcreteCode = 4;

std::optional<Materials> MaterialsPage(Console& console, FootingRecord& record, float thickness) {
  console.Clear();
  console.Underlined("Angaben für die Bemessung");
  console.Lines({"", "Betongüte    B15 = 1         B25 = 2", "             B35 = 3         B45 = 4"});
  console.Rule("-", 36);
  float code = record.ConcreteCode;
  AskValue(console, "Betongüte  [ 1 / 2 / 3 / 4 ]     <{}>", code);
  console.Line();
  const std::optional<Concrete> concrete = ConcreteByCode(code);
  // The page offers four grades, so a higher code is refused even if ConcreteByCode knows it. The
  // record takes the code only after this check and therefore keeps its former value when the
  // entry is refused.
  if (!concrete || code > LargestConcreteCode) return std::nullopt;
  record.ConcreteCode = code;

  const float beta_s = AskSteel(console, record.SteelCode, 1);
  const EffectiveDepths depths = EffectiveDepthsOf(thickness, *concrete);
  console.Line("Statische Nutzhöhe für MX        [ m ]     : ###.###", depths.X);
  console.Line("Statische Nutzhöhe für MY        [ m ]     : ###.###", depths.Y);
  console.Line();
  return Materials{*concrete, beta_s};
}

Materials AskPlateMaterials(Console& console, FootingRecord& record, float thickness) {
  std::optional<Materials> materials;
  RepeatUntilConfirmed(console, [&] {
    materials = MaterialsPage(console, record, thickness);
    return materials || Refuse(console);
  });
  // Relies on the repetition ending only after a pass that left a value in `materials`.
  return *materials;
}

float AskStripRatio(Console& console, const FootingDesign& design) {
  float ratio = 0;
  RepeatUntilConfirmed(console, [&] {
    ShowPunchingStress(console, design.Punching.Stress);
    console.Underlined("Bewehrungsgehalt");
    // Proposed afresh in each pass, so a refused entry is not offered again.
    ratio = ProposedStripRatio(design.Soil.Input.Size);
    AskValue(console, "   Im Gurtstreifen  [ % ]       <##.###>", ratio);
    console.Line();
    return IsValidStripRatio(ratio) || Refuse(console);
  });
  return ratio;
}

// The record's size holds what is offered on the pages and can differ from the confirmed one:
// during a search the lengths in the record stay as they were, while work.Size has the starting
// lengths.
Footing ConfirmedFooting(const Work& work) {
  Footing footing = work.Record.Input;
  footing.Size = work.Size;
  return footing;
}

// This and the next tell with which input page the work goes on, if with any.
std::optional<InputPage> SearchSize(Console& console, Work& work) {
  const std::optional<Dimensions> size = ProposeSize(ConfirmedFooting(work), work.Record.ProposalFactor);
  if (!size) {
    ShowChangeSystem(console, std::nullopt);
    return std::nullopt;
  }
  // The new state makes the dimension pages show the proposal and ask for the lengths again, and
  // it sends the next round to the soil check instead of another search. The proposed size also
  // becomes the default in those questions.
  work.Proposal = ProposalState::Found;
  work.ProposedSize = *size;
  work.Record.Input.Size = *size;
  return InputPage::Dimensions;
}

std::optional<InputPage> DesignConfirmedFooting(Console& console, Work& work) {
  const std::variant<SoilResult, Imbalance> outcome = CheckSoil(ConfirmedFooting(work));
  if (const auto* imbalance = std::get_if<Imbalance>(&outcome)) {
    ShowChangeSystem(console, *imbalance);
    return std::nullopt;
  }
  const auto& soil = std::get<SoilResult>(outcome);
  // A false answer restarts the input at the job page, before work.Soil is replaced.
  if (!ShowSoilResult(console, soil)) return InputPage::Job;
  work.Soil = soil;
  DesignFromMaterials(console, work, soil);
  return std::nullopt;
}

}  // namespace

void DesignFromInput(Console& console, Work& work, InputPage first_page) {
  // Starting at Job asks for everything, at Dimensions for sizes and loads, and at Loads for the
  // loads alone. A found size thus passes through both dimension pages and the load page before it
  // is checked.
  for (std::optional<InputPage> page = first_page; page;) {
    if (page == InputPage::Job) AskJobPage(console, work);
    if (page != InputPage::Loads) AskDimensions(console, work);
    AskLoads(console, work);
    page = work.Proposal == ProposalState::Searching ? SearchSize(console, work)
                                                     : DesignConfirmedFooting(console, work);
  }
}

void DesignFromMaterials(Console& console, Work& work, const SoilResult& soil) {
  const PlateResult plate = DesignPlate(soil, AskPlateMaterials(console, work.Record, soil.Input.Size.D));
  ShowPlate(console, plate);
  // Only the stress is known here; the limits and the verdict need the strip ratio, which is asked
  // for next.
  DesignFromStripRatio(console, work, {soil, plate, {.Stress = PunchingStressOf(soil, plate.Depths)}});
}

void DesignFromStripRatio(Console& console, Work& work, FootingDesign design) {
  work.Record.StripRatio = AskStripRatio(console, design);
  design.Punching = CheckPunching(design.Punching.Stress, work.Record.StripRatio, design.Plate.Materials);
  // The design is stored only once its punching check is complete, so an exception before this
  // point leaves the previous design in place. After the move, `design` must not be read any more.
  work.Design = std::move(design);
  ShowPunchingLimits(console, work.Design->Punching);
}

}  // namespace dravok::fumo
