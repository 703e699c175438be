/*
 * Prints a single cross-section and, on a page of its own, its design. PrintSection opens a page
 * and does not end it; the caller must do so before PrintDesign, which opens and ends its page
 * itself. The dimensions are in cm, while own weight and section values are based on metres.
 */
#include "girder/dv-quer2/single_section_report.h"

#include "girder/section_values_report.h"
#include "rcdesign/bending_report.h"
#include "rcdesign/shear_report.h"

namespace dravok::girder::quer2 {
namespace {

void WriteFlange(TextOut& out, std::string_view side, float width, float depth, float haunch) {
  if (width > 0) {
    out.Line("B  {} =####.## cm", side, width);
    out.Line("H  {} =####.## cm", side, depth);
    out.Line("HV {} =####.## cm", side, haunch);
  }
  // Outside the condition, so a missing flange still leaves one blank line.
  out.Line();
}

void WriteDimensions(TextOut& out, const SectionDimensions& dimensions) {
  WriteFlange(out, "oben ", dimensions.TopWidth, dimensions.TopDepth, dimensions.TopHaunch);
  out.Line("B Steg   =####.## cm", dimensions.WebWidth);
  out.Line();
  WriteFlange(out, "unten", dimensions.BottomWidth, dimensions.BottomDepth, dimensions.BottomHaunch);
  out.Line("H        =####.## cm", dimensions.Depth);
  out.Line();
}

}  // namespace

void PrintSection(Paper& paper, const GirderSection& section) {
  paper.PrintPageHeader();
  paper.Line();
  paper.SendLine(Code::DoubleStrikeOn);
  paper.Line("Querschnittsermittlung");
  paper.Send(Code::DoubleStrikeOff);
  paper.Lines({"----------------------", ""});
  WriteDimensions(paper, section.Dimensions);
  paper.Line("Eg       =####.## KN/m", section.OwnWeight());
  paper.Line();
  PrintGaussSectionValues(paper, section.Values);
}

void PrintDesign(Paper& paper, const SectionDesign& design) {
  // Without this return, forces of 0 would give a page with nothing but its header.
  if (!design.Bending && !design.Shear) return;
  paper.PrintPageHeader();
  // Each part is tested again, since one force alone leaves the other result empty.
  if (design.Bending) {
    PrintBendingResult(paper, *design.Bending, BarText(design.Bars.Top), BarText(design.Bars.Bottom));
    paper.EmptyLines(2);
  }
  if (design.Shear) PrintShearResult(paper, *design.Shear);
  paper.EndPage();
}

}  // namespace dravok::girder::quer2
