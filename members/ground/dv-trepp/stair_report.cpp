/*
 * Puts the design of a flight on the screen and on paper. The Write functions take any TextOut, so
 * both get the same wording and numbers from one place; the Show functions add colours and waits
 * for a key, the Print functions printer codes and page ends. On paper the first sheet is complete
 * in itself, while the second is begun by PrintStair and ended by PrintCorbelCheck, so these two
 * have to be called in that order.
 */
#include "members/ground/dv-trepp/stair_report.h"

#include "platform/text.h"
#include "rcdesign/bending_report.h"
#include "rcdesign/shear_report.h"
#include "rcdesign/strut_and_tie_report.h"
#include "toolbox/prompts.h"

namespace dravok::trepp {
namespace {

// A mesh is named by its area in mm²/m. Nines stand for a part that no table holds.
void WriteMeshProposal(TextOut& out, const MeshProposal& proposal) {
  // Times 100 this gives 9999, just as a mesh of 2.21 cm²/m gives 221. The bars have a text of
  // their own for the same case.
  const float no_mesh = 99.99f;
  out.Line("Vorschlag: oben Matte R{}  unten Matte Q{}+ {}", 100 * proposal.TopMesh.value_or(no_mesh),
           100 * proposal.BottomMesh.value_or(no_mesh), proposal.ExtraBars.value_or("999"));
}

// The role is set back to Normal at the end, or whatever is written next would look like part of
// the warning.
void ShowMeshProposal(Console& console, const MeshProposal& proposal) {
  console.Use(Role::Warning);
  console.Line();
  WriteMeshProposal(console, proposal);
  console.Use(Role::Normal);
}

// What is switched on before the line has to be switched off after it, or the rest of the sheet
// would be printed the same way.
void PrintMeshProposal(Paper& paper, const MeshProposal& proposal) {
  paper.Send(Code::DoubleStrikeOn, Code::UnderlineOn);
  WriteMeshProposal(paper, proposal);
  paper.SendLine(Code::UnderlineOff, Code::DoubleStrikeOff);
}

// The letters are those that WriteSketch draws at the steps, so a change to one has to be made in
// the other. A, E and G are treads, B, D and F risers, each from the bottom up.
void WriteDimensions(TextOut& out, const StairGeometry& geometry) {
  out.Line("          Gesamt Länge         ####.###", geometry.Length);
  out.Line("          Gesamt Höhe          ####.###", geometry.Height);
  out.Line("     Anzahl der Steigungen     ####   ", geometry.RiserCount);
  out.Line();
  out.Line("Unten erste Auftrittslänge  A  ####.####", geometry.Treads.First);
  out.Line("Allgemeine Auftrittslänge   E  ####.####", geometry.Treads.General);
  out.Line("Oben letzte Auftrittslänge  G  ####.####", geometry.Treads.Last);
  out.Line();
  out.Line("Unten erste Auftrittshöhe   B  ####.####", geometry.Risers.First);
  out.Line("Allgemeine Auftrittshöhe    D  ####.####", geometry.Risers.General);
  out.Line("Oben letzte Auftrittshöhe   F  ####.####", geometry.Risers.Last);
}

// The numbers 1 to 6 refer to the sketch too: 1 to 3 at the bottom end, 4 to 6 at the top.
void WriteSupports(TextOut& out, Support bottom, Support top) {
  out.Line("Unten Podesthöhe    1  ####.###      Oben    4  ####.###", bottom.LandingHeight,
           top.LandingHeight);
  out.Line("Unten Konsolhöhe    2  ####.###      Oben    5  ####.###", bottom.CorbelHeight, top.CorbelHeight);
  out.Line("Unten Konsollänge   3  ####.###      Oben    6  ####.###", bottom.CorbelLength, top.CorbelLength);
}

void WriteStatics(TextOut& out, const StairDesign& design) {
  out.Lines({"Statik und Bemessung", "--------------------"});
  out.Line("Treppendicke d         ####.### m", design.Slab.Thickness);
  out.Line("Treppengewicht         ####.##  KN  für 1.00 m Breite", design.Span.Weight);
  out.Line("Statische Treppenlänge ####.##  m", design.Span.StaticLength);
  out.Lines({"", "Belastung", "---------"});
  out.Line("Treppenbelag      ####.## KN/m2", design.Slab.Loads.Finish);
  out.Line("Unterdecke/Putz   ####.## KN/m2", design.Slab.Loads.Soffit);
  out.Line("Nutzlast          ####.## KN/m2", design.Slab.Loads.LiveLoad);
  out.Lines({"", "Bemessung und Schnittgrößen", "---------------------------"});
  // Not just the sum of the three loads above: the flight's own weight, spread over the static
  // length, is in it.
  out.Line("Treppenlast       ####.## KN/m2", design.Forces.Load);
  out.Line("Auflager Av = Bv  ####.## KN/m", design.Forces.SupportForce);
  out.Line("Biegemoment M     ####.## KNm/m", design.Forces.Moment);
}

// Begins and ends its own page, so whatever follows starts on a new one.
void PrintFirstSheet(Paper& paper, const StairDesign& design) {
  paper.PrintPageHeader();
  paper.Send(Code::DoubleStrikeOn);
  paper.Line("F E R T I G T E I L  T R E P P E N L A U F      alle Maße in Meter");
  // As wide as the spaced heading, 19 + 2 + 21 characters, without the note on the units.
  paper.Rule("=", 42);
  paper.SendLine(Code::DoubleStrikeOff);
  WriteSketch(paper);
  paper.Line();
  WriteDimensions(paper, design.Geometry);
  paper.Line();
  WriteSupports(paper, design.Geometry.Bottom, design.Geometry.Top);
  paper.Line();
  WriteStatics(paper, design);
  paper.EndPage();
}

void ShowCorbelHeading(Console& console, std::string_view heading) {
  console.Use(Role::Title);
  console.Line();
  console.Underlined(heading, "-", 3);
  console.Use(Role::Normal);
}

// The paper's counterpart of ShowCorbelHeading. The rule takes its length from the heading, so the
// texts may differ in width.
void PrintCorbelHeading(Paper& paper, std::string_view heading) {
  paper.SendLine(Code::DoubleStrikeOn);
  paper.Write(heading);
  paper.SendLine(Code::DoubleStrikeOff);
  paper.Rule("-", Width(heading));
}

}  // namespace

// The characters depend on each other's columns across the lines, so a change in one line has to
// keep its width. The letters and numbers are the keys to WriteDimensions and WriteSupports.
void WriteSketch(TextOut& out) {
  out.Lines({
      "           ╔════════════════ Länge ════════════════╗",
      "           ║                                       ║",
      "   ╔════════════════════                   ╔══G════╗ ═5╗══╗",
      "   ║       ║                               F     ╔6╝ ══╝  4",
      "   ║       ║                         ╔═E═══╝    ═╝   ═════╝",
      "           ║                         D",
      "   H       ║                   ╔═?═══╝",
      "   ö       ║                   ?  Anzahl",
      "   h       ║             ╔═E═══╝   Steigungen",
      "   e                     D",
      "                   ╔═E═══╝",
      "   ║               B",
      "   ╔═══╔2═ ╔══A════╝",
      "   1   ╚══ ╚3╗",
      "   ╚══════   ╚═",
  });
}

// A result that DesignStair left empty gets neither a page nor a wait, so without moment and
// support force nothing is shown here.
void ShowSlabDesign(Console& console, const StairDesign& design) {
  if (design.Bending) {
    ShowBendingResult(console, *design.Bending);
    // Can be missing beside a bending result: a section that is too thin gets no meshes.
    if (design.Meshes) ShowMeshProposal(console, *design.Meshes);
    WaitForKey(console);
  }
  if (design.Shear) {
    ShowShearResult(console, StairShearRelease, *design.Shear);
    WaitForKey(console);
  }
}

// Unlike the slab's results the check is there for every flight, so this page is shown even
// without any forces.
void ShowCorbelCheck(Console& console, const StrutAndTie& check) {
  console.Clear();
  ShowCorbelHeading(console, "Auflager: Konsol - Bedingung :");
  WriteCorbelCondition(console, check);
  ShowCorbelHeading(console, "Konsol - Bemessung :");
  WriteStrutAndTie(console, check);
  if (check.StrutHolds()) {
    console.Line();
  } else {
    ShowInputError(console);
    // The advice to enlarge leaves just two rows above the message row.
    console.Locate(MessageRow - 2);
  }
  // Written in either case, also when the strut does not hold.
  WriteTieSteel(console, check, "cm2/lfdm");
  console.Line();
  console.Rule("=", 42, 3);
  // The wait has to come before the page is cleared, or the results would be gone unread.
  WaitForKey(console);
  console.Clear();
}

void PrintStair(Paper& paper, const StairDesign& design) {
  PrintFirstSheet(paper, design);
  // The first sheet has ended its page, so the slab's results need a header for the next one.
  if (design.Bending || design.Shear) paper.PrintPageHeader();
  if (design.Bending) PrintBendingResult(paper, *design.Bending, "", "");
  if (design.Meshes) PrintMeshProposal(paper, *design.Meshes);
  if (design.Shear) {
    PrintShearResult(paper, *design.Shear, StirrupResult::Omit);
    paper.Line();
  }
}

// Adds to the sheet that PrintStair left open and therefore prints no page header of its own.
void PrintCorbelCheck(Paper& paper, const StrutAndTie& check) {
  PrintCorbelHeading(paper, "Auflager: Konsol - Bedingung :");
  WriteCorbelCondition(paper, check);
  PrintCorbelHeading(paper, "Auflager: Konsol - Bemessung :");
  WriteStrutAndTie(paper, check);
  paper.SendLine(Code::DoubleStrikeOn, Code::UnderlineOn);
  WriteTieSteel(paper, check, "cm2/ldfm");
  paper.SendLine(Code::UnderlineOff, Code::DoubleStrikeOff);
  // Nothing of the flight may be printed after this, as it closes the second sheet.
  paper.EndPage();
}

}  // namespace dravok::trepp
