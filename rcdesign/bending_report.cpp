/*
 * Writes a bending result to the screen or to paper from shared blocks. Both outputs first take a
 * copy through AsReported, then write the input, and then either the advice for a new section or
 * the zone depths and steel areas. The blocks write to a TextOut, so they also serve other
 * programs.
 */
#include "rcdesign/bending_report.h"

#include "rcdesign/section_report.h"

namespace dravok {
namespace {

// Takes the result by value, so cutting the section's dimensions for display leaves the caller's
// calculated values as they were.
BendingResult AsReported(BendingResult result) {
  result.Section = CutToOneDecimal(result.Section);
  return result;
}

}  // namespace

void ShowBendingResult(Console& console, const BendingResult& result) {
  const BendingResult shown = AsReported(result);
  console.Clear();
  console.Use(Role::Title);
  WriteModuleHeading(console, "<Dravok> - IncludeModul - Biegebemessung2 - REL 02.93",
                     "B I E G E B E M E S S U N G");
  console.Line();
  console.Use(Role::Normal);
  WriteBendingInput(console, shown);
  // When compression steel would exceed tension steel, or no design exists, the areas must not
  // appear as requirements.
  if (shown.NeedsNewSection()) {
    console.Use(Role::Result);
    WriteUnsuitableSection(console, shown);
  } else {
    WriteZoneDepths(console, shown);
    console.Use(Role::Title);
    console.Line("Druckzone : erf. AS 1 =####.## cm^2 ", shown.AS1);
    console.Line("Zugzone   : erf. AS 2 =####.## cm^2 ", shown.AS2);
  }
  console.Use(Role::Normal);
}

void PrintBendingResult(Paper& paper, const BendingResult& result, std::string_view top_bar_text,
                        std::string_view bottom_bar_text) {
  const BendingResult shown = AsReported(result);
  PrintResultHeading(paper, "Biegebemessung");
  WriteBendingInput(paper, shown);
  // Leaves before double strike is switched on, so this path has nothing to switch off.
  if (shown.NeedsNewSection()) return WriteUnsuitableSection(paper, shown);
  WriteZoneDepths(paper, shown);
  paper.Send(Code::DoubleStrikeOn);
  // Paper shows one decimal where the screen shows two. An empty bar text leaves the space after
  // "gew.:" blank.
  paper.Line("Druckzone : erf. AS 1 =####.# cm2  gew.: {}", shown.AS1, top_bar_text);
  paper.Line("Zugzone   : erf. AS 2 =####.# cm2  gew.: {}", shown.AS2, bottom_bar_text);
  paper.Line();
  paper.Send(Code::DoubleStrikeOff);
}

// Writes the section as given; the cut to one decimal has to be done by the caller, as the two
// outputs above do.
void WriteBendingInput(TextOut& out, const BendingResult& result) {
  WriteMaterialLine(out, result.Materials);
  WriteSectionLine(out, result.Section);
  out.Line("Belastung   :    vorh. M    =######.##  KNm", result.Loads.Moment);
  out.Line("                 vorh. N    =######.##  KN", result.Loads.AxialForce);
  out.Line();
}

void WriteUnsuitableSection(TextOut& out, const BendingResult& result) {
  out.Line();
  // If the section is too thin, both areas are 0 and comparing them would mean nothing, so only
  // the advice follows.
  if (!result.TooThin)
    out.Line("Ergebnis : erf. AS 1 =####.##   > erf. AS 2 =####.##", result.AS1, result.AS2);
  WriteNewSectionAdvice(out);
}

void WriteZoneDepths(TextOut& out, const BendingResult& result) {
  const float x = result.CompressionZoneDepth;
  out.Underlined("Erf. Stahlquerschnitte");
  // The tension zone is the rest of the static depth: 45 cm with x = 15 gives 15 and 30.
  out.Line("Druckzone / Zugzone   =####.#  /####.# cm", x, result.Section.StaticDepth - x);
}

}  // namespace dravok
