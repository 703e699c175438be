/*
 * Writes the bending and shear results for screen and paper. The body of each result is written
 * once against TextOut; the Show functions put a cleared screen and heading before it, the Print
 * functions margin codes and an underlined title. A result without a usable section or without
 * stirrups ends early with its own message.
 */
#include "members/precast/dv-konso/module_reports.h"

#include "rcdesign/bending_report.h"
#include "rcdesign/section_report.h"
#include "rcdesign/shear_report.h"

namespace dravok::konso {
namespace {

constexpr std::string_view BendingBanner = "<Dravok> - IncludeModul - Biegebemessung - REL 03.91";
constexpr std::string_view BendingTitle = "B I E G E B E M E S S U N G";
// The shear banner differs between screen and paper, so the two must stay separate; bending uses
// one banner for both.
constexpr std::string_view ShownShearBanner = "<Dravok> - IncludeModul - Schubbemessung - REL 12.91";
constexpr std::string_view PrintedShearBanner = "<Dravok> - IncludeModul - Schubbemessung - REL 03.91";
constexpr std::string_view ShearTitle = "S C H U B B E M E S S U N G";

// The banner starts at margin 7, the title and all that follows at 10. That margin is still set on
// return.
void PrintModuleHeading(Paper& paper, std::string_view banner, std::string_view title) {
  paper.Send(Code::LeftMargin7);
  paper.Line(banner);
  paper.SendLine(Code::LeftMargin10);
  paper.Underlined(title, "=");
}

// Required area first, then the whole bars counted for it and their area: 8.08 cm² becomes 6 φ 14
// with 9.24 cm².
void WriteZoneSteel(TextOut& out, std::string_view label, float required, CountedBars bars) {
  out.Line("{}####.## cm^2 ,  {}φ{} mm  =####.## cm^2", label, required, bars.Count, CountedBarDiameter,
           bars.Area);
}

void WriteBending(TextOut& out, const CorbelBending& bending) {
  const BendingResult& design = bending.Design;
  out.Line();
  WriteBendingInput(out, design);
  // Without a suitable section there are no zone depths or bars to report, so only the input and
  // the message are written.
  if (design.NeedsNewSection()) return WriteUnsuitableSection(out, design);
  WriteZoneDepths(out, design);
  WriteZoneSteel(out, "Druckzone : erf. AS 1 =", design.AS1, bending.CompressionBars);
  WriteZoneSteel(out, "Zugzone   : erf. AS 2 =", design.AS2, bending.TensionBars);
  out.Line("Bewehrungsgrad    Mü  =####.## %", bending.ReinforcementRatio);
}

void WriteShear(TextOut& out, const CorbelShear& shear) {
  out.Line();
  WriteShearStress(out, shear.Design);
  // An empty Stirrups means the shear is inadmissible. The return must stay ahead of the
  // dereference below.
  if (!shear.Design.Stirrups) return WriteInadmissibleShear(out, shear.Design);
  const Stirrups& stirrups = *shear.Design.Stirrups;
  WriteStirrupArea(out, stirrups);
  out.Line();
  WriteStirrupSpacing(out, stirrups);
  // Gives the spacing after the cap, while the block above gives the required one: on screen 25.96
  // cm there can stand beside 25.0 cm here.
  out.Line("Ergebnis   :  Bügel φ{}mm ,  e =####.# cm ,  l =##### cm", stirrups.StirrupDiameter,
           stirrups.ChosenSpacing(), shear.StirrupLength);
  WriteStirrupMesh(out, stirrups);
}

}  // namespace

void ShowOldBendingResult(Console& console, const CorbelBending& bending) {
  console.Clear();
  WriteModuleHeading(console, BendingBanner, BendingTitle);
  WriteBending(console, bending);
}

void ShowOldShearResult(Console& console, const CorbelShear& shear) {
  console.Clear();
  WriteModuleHeading(console, ShownShearBanner, ShearTitle);
  WriteShear(console, shear);
}

void PrintOldBendingResult(Paper& paper, const CorbelBending& bending) {
  PrintModuleHeading(paper, BendingBanner, BendingTitle);
  WriteBending(paper, bending);
}

// Takes the shear by value because it changes the spacing. The caller's design keeps the uncapped
// value, so a second printout starts from the same data.
void PrintOldShearResult(Paper& paper, CorbelShear shear) {
  // On paper the required spacing is never above the largest allowed.
  if (std::optional<Stirrups>& stirrups = shear.Design.Stirrups)
    stirrups->StirrupSpacing = stirrups->ChosenSpacing();
  PrintModuleHeading(paper, PrintedShearBanner, ShearTitle);
  WriteShear(paper, shear);
}

}  // namespace dravok::konso
