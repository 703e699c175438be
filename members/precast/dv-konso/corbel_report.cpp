/*
 * Lays out the finished corbel design on two printed pages and supplies the text blocks that the
 * dialogues show as well. Blocks that take a TextOut hold plain text only; the printer's control
 * codes are sent by the functions that take a Paper. PrintCorbel sets the order of the pages and
 * picks the main steel result, strut and tie or bending, by whether the design holds a bending
 * result.
 */
#include "members/precast/dv-konso/corbel_report.h"

#include "members/precast/dv-konso/corbel_sketch.h"
#include "members/precast/dv-konso/module_reports.h"
#include "platform/number_form.h"
#include "platform/text.h"
#include "rcdesign/strut_and_tie_report.h"

namespace dravok::konso {
namespace {

void WritePositionLines(TextOut& out, const CorbelPosition& position) {
  out.Line("Konsole an Position     : {}", position.Name);
  out.Line("Belastung aus Position  : {}", position.LoadOrigin);
}

// Margins and type styles stay in force until changed, so each style switched on is switched off
// again here. The sketch gets the smaller margin because its lines are the widest on the page. The
// condition is printed for bending designs too, so Truss must be filled in either case.
void PrintCorbelSystem(Paper& paper, const CorbelDesign& design) {
  paper.PrintPageHeader();
  paper.Send(Code::LeftMargin10, Code::DoubleWidthOn, Code::DoubleStrikeOn);
  WriteCorbelTitle(paper);
  paper.Send(Code::DoubleWidthOff);
  WritePositionLines(paper, design.Position);
  paper.SendLine(Code::DoubleStrikeOff, Code::LeftMargin7);
  WriteSystemSketch(paper, design.Geometry);
  paper.Send(Code::LeftMargin10);
  WriteConditionBlock(paper, design.Truss);
}

void PrintCorbelDesign(Paper& paper, const StrutAndTie& truss) {
  WriteTrussBlock(paper, truss);
  paper.Line();
  // The underline covers the steel result alone; ending it together with the line keeps it off
  // what follows.
  paper.Send(Code::UnderlineOn);
  WriteTieSteel(paper, truss, "cm2");
  paper.SendLine(Code::UnderlineOff);
}

void PrintCorbelHeader(Paper& paper, const CorbelPosition& position) {
  paper.PrintPageHeader();
  paper.SendLine(Code::LeftMargin10);
  WriteCorbelTitle(paper);
  paper.Line();
  WritePositionLines(paper, position);
  paper.Line();
}

void PrintLoops(Paper& paper, const CorbelDesign& design) {
  paper.Line();
  paper.Send(Code::DoubleStrikeOn);
  WriteLoopHeading(paper);
  paper.Line("gewählt, oben  : {}", LoopText(design.TopLoops));
  paper.Line("gewählt, unten : {}", LoopText(design.BottomLoops));
  paper.Send(Code::DoubleStrikeOff);
}

}  // namespace

void WriteCorbelTitle(TextOut& out) {
  out.Lines({"*  K O N S O L E  *", "==================="});
}

void WriteConditionBlock(TextOut& out, const StrutAndTie& truss) {
  out.Lines({"", "   Konsol - Bedingung :", "   --------------------"});
  WriteCorbelCondition(out, truss);
  out.Line();
}

void WriteTrussBlock(TextOut& out, const StrutAndTie& truss) {
  out.Lines({"   Konsol - Bemessung :", "   --------------------"});
  WriteStrutAndTie(out, truss);
}

void WriteLoopHeading(TextOut& out) {
  out.Line("Bewehrungs - Vorschlag zu  SCHLAUFEN :");
  out.Rule("-", 38);
}

// NumberText puts a blank before the number, and that blank counts among the five characters kept:
// 8.042 becomes " 8.04", but 12.566 becomes " 12.5" with one decimal less.
std::string LoopText(Loops loops) {
  return Format("{} Schlaufe(n) φ{}, n=2, ={} cm2", NumberText(loops.Count), NumberText(loops.Diameter),
                Left(NumberText(loops.Area()), 5));
}

void PrintCorbel(Paper& paper, const CorbelDesign& design) {
  PrintCorbelSystem(paper, design);
  // A bending result replaces the truss block; the two are never printed together.
  if (design.Bending) {
    PrintOldBendingResult(paper, *design.Bending);
  } else {
    PrintCorbelDesign(paper, design.Truss);
  }
  paper.FormFeed();

  PrintCorbelHeader(paper, design.Position);
  PrintOldShearResult(paper, design.Shear);
  PrintLoops(paper, design);
  // Takes back the margin of 10 before the page ends, so that it does not carry over to later
  // output.
  paper.Send(Code::LeftMargin1);
  paper.EndPage();
}

}  // namespace dravok::konso
