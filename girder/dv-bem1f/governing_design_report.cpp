/*
 * Prints the bending and shear designs as two halves of one page. PrintFieldDesign opens the page
 * with its header and PrintSupportDesign closes it, so they must be called in that order with no
 * other page begun between them. Double strike is switched on for the headings and off again
 * before the results.
 */
#include "girder/dv-bem1f/governing_design_report.h"

#include "rcdesign/bending_report.h"
#include "rcdesign/shear_report.h"

namespace dravok::girder::bem1f {

void PrintFieldDesign(Paper& paper, const GirderJob& job, const GoverningDesign& design,
                      const ChosenBars& bars) {
  paper.PrintPageHeader();
  paper.SendLine(Code::DoubleStrikeOn);
  paper.Line("Bemessung nach DIN 1045              Trägerlänge####.## m", job.Weight.Length);
  paper.Lines({"-----------------------", "", GirderTypeName(job.Girder.Type), "", "", ""});
  paper.Line("M A X.  F E L D M O M E N T  bei###.## m", job.Forces.LargestMomentPosition);
  paper.Send(Code::DoubleStrikeOff);
  PrintBendingResult(paper, design.Field, BarText(bars.Top), BarText(bars.Bottom));
}

void PrintSupportDesign(Paper& paper, const GoverningDesign& design) {
  // Sets this half apart from the bending result already on the page.
  paper.EmptyLines(2);
  paper.SendLine(Code::DoubleStrikeOn);
  paper.Line("M A X.  Q U E R K R A F T  bei Auflager {}", design.SupportLabel);
  paper.Send(Code::DoubleStrikeOff);
  PrintShearResult(paper, design.Support);
  paper.EndPage();
}

}  // namespace dravok::girder::bem1f
