/*
 * Writes the proposals for both faces and the finished column to any TextOut, so that the dialog
 * and the printed sheet can share it. Proposals are worked out here from the section, while a
 * finished column is only formatted, apart from its stirrups. The row count and the left margin of
 * the proposals are part of the contract with the dialog, which places its prompts by them.
 */
#include "members/precast/dv-bewst/column_report.h"

#include "platform/text.h"

namespace dravok::bewst {
namespace {

void WriteFaceProposals(TextOut& out, std::string_view face, float requirement, float perimeter) {
  out.Line("Summe der erf. Bewehrung {} :######.## cm2", face, requirement);
  out.Line("Vorschlag Bewehrung      {} :", face);
  out.Rule("-", 63);
  for (const BarSize& size : BarTable) {
    if (const std::optional<Proposal> proposal = ProposeBars(size, requirement, perimeter)) {
      // The 20 blanks keep the left columns free for the user's entries.
      out.Write("{}#### φ ##  =######.## cm2  = ######.## kg/m", Blanks(20), proposal->Bars.Count,
                size.Diameter, proposal->Bars.Area(), proposal->Weight);
    }
    // Ends the row even when the size does not fit. The empty row keeps the later sizes, and the
    // lower face, where the dialog expects them.
    out.Line();
  }
}

void WriteFace(TextOut& out, std::string_view face, float requirement, const FaceBars& bars) {
  out.Line("Summe der erf. Bewehrung {} :######.# cm2", face, requirement);
  out.Line("      gewählte Bewehrung {} :{}φ{} + {}φ{}", face, bars.First.Count, bars.First.Diameter,
           bars.Second.Count, bars.Second.Diameter);
  out.Line("                               =######.# cm2        = ######.# kg/m", bars.ChosenArea(),
           bars.ChosenWeight());
}

// The drawing has a fixed size and shows bars as ° above and as . below. A second corner bar goes
// beside the first, a third on the next row inwards, which is why the two middle rows change only
// from three on.
void WriteStirrupSketch(TextOut& out, const ColumnStirrups& stirrups) {
  const bool doubled = stirrups.CornerBars >= 2;
  const bool tripled = stirrups.CornerBars >= 3;
  // The remark is used before the call returns, so a view of text formatted for that call is
  // enough.
  const auto row = [&](std::string_view sketch, std::string_view remark = "") {
    out.Line("{}{}{}", Blanks(22), sketch, remark);
  };
  row("╔════════════╗");
  row("║ ╔════════╗ ║");
  row(doubled ? "║ ║°°    °°║ ║" : "║ ║°      °║ ║");
  row(tripled ? "║ ║°      °║ ║" : "║ ║        ║ ║");
  row(tripled ? "║ ║.      .║ ║" : "║ ║        ║ ║");
  row(doubled ? "║ ║..    ..║ ║" : "║ ║.      .║ ║", Format("      Bügel φ8/##", stirrups.Spacing));
  row("║ ╚════════╝ ║        ",
      stirrups.IntermediateSpacing ? Format("Zwischenbügel φ8/##", *stirrups.IntermediateSpacing) : "");
  row("╚════════════╝");
}

}  // namespace

void WriteProposals(TextOut& out, const ColumnSection& section) {
  // The blank after "oben" makes it as wide as "unten" and keeps the colons in line.
  WriteFaceProposals(out, "oben ", section.RequiredTop, section.ColumnPerimeter());
  out.Line();
  WriteFaceProposals(out, "unten", section.RequiredBottom, section.ColumnPerimeter());
}

void WriteColumn(TextOut& out, const ColumnDesign& design) {
  const ColumnSection& section = design.Section;
  out.Line("Stützenquerschnitt:   Breite{}cm   Dicke{}cm", section.ColumnWidth, section.ColumnDepth);
  out.Line();
  WriteFace(out, "oben ", section.RequiredTop, design.Top);
  out.Line();
  WriteFace(out, "unten", section.RequiredBottom, design.Bottom);
  out.EmptyLines(2);
  // Fewer than four lower bars give no stirrups, and the sketch is left out.
  if (const std::optional<ColumnStirrups> stirrups = ChooseStirrups(design))
    WriteStirrupSketch(out, *stirrups);
  out.EmptyLines(4);
}

}  // namespace dravok::bewst
