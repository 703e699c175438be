/*
 * Puts a finished design into words, for the screen and for one printed sheet. Both go through the
 * same helpers, which take the indent as an argument and know nothing of colours; the screen
 * functions choose the colours around them, and PrintBearing adds the geometry, the rotation class
 * and a sketch. Nothing is calculated here apart from the shape of the sketch, so what is shown is
 * what the search and the dowel design have stored.
 */
#include "members/precast/dv-lager/bearing_report.h"

#include "platform/text.h"

namespace dravok::lager {
namespace {

constexpr std::string_view ScreenIndent = "       ";
constexpr std::string_view PaperIndent = "    ";
constexpr std::string_view HorizontalHeading = "Ergebnisse Horizontalbemessung";
constexpr std::string_view ResultHeading = "Ergebnisse Lagerbemessung";

std::string_view SeriesText(Series series) {
  return series == Series::Typ610 ? "KRV Baulager TYP 610" : "KRV Baulager VERAM TOLUK";
}

void WriteHeading(TextOut& out, std::string_view heading) {
  out.Underlined(heading);
  out.Line();
}

void WriteHorizontalMeasure(TextOut& out, std::string_view indent, float horizontal_force,
                            const std::optional<Dowel>& dowel) {
  // Arguments fill the {} and # fields from left to right. A number in a plain {} brings its own
  // blank on either side, so "D={}mm" prints as "D= 16 mm"; blanks added to the pattern would come
  // on top.
  out.Line("{}vorh.  horizontale Auflagerkraft von ####.## KN", indent, horizontal_force);
  out.Line("{}kann durch folgende Maßnahme aufgenommen werden:", indent);
  out.Line();
  if (dowel) {
    out.Line("{}Querkraft-Dorn mit D={}mm erforderlich.", indent, dowel->DowelDiameter);
    out.Line("{}-----------------------------------------", indent);
  } else {
    out.Line("{}Baulager Reibung ist ausreichend! ", indent);
    out.Line("{}---------------------------------", indent);
  }
}

// The bearing is passed beside the design so that the caller has to settle first whether one was
// found.
void WriteBearing(TextOut& out, std::string_view indent, const BearingDesign& design,
                  const Bearing& bearing) {
  out.Line("{}Lager Breite  ##### mm", indent, bearing.Size.BearingWidth);
  out.Line("{}Lager Länge   ##### mm", indent, bearing.Size.BearingLength);
  out.Line();
  if (const std::optional<Dowel>& dowel = design.ShearDowel) {
    out.Line("{}mit Bohrung D={}mm für Querkraft-Dorn mit D={}mm", indent, dowel->HoleDiameter,
             dowel->DowelDiameter);
    out.Line();
  }
  out.Line("{}zul. Spannung        #####.## N/mm2", indent, bearing.AllowableStress);
  out.Line("{}zul. Auflagerkraft   #####.## KN", indent, bearing.AllowableForce);
  out.Line("{}--------------------------------", indent);
  out.Line();
  // The load comes from the task and the percentage from the search: 150 kN against 171 allowed
  // gives 87.7, printed as 88.
  out.Line("{}vorh. Auflagerkraft  #####.## KN  = ### % Ausnutzung", indent, design.Task.VerticalLoad,
           bearing.Utilisation);
}

void WriteNoBearing(TextOut& out, std::string_view indent) {
  out.Line("{}Es ist zu der vorh. Geometrie und Belastung", indent);
  out.Line("{}keine Lagerbemessung möglich!", indent);
  out.Line("{}-----------------------------", indent);
  out.Line();
  out.Line("{}ggf. müßen die Auflagerflächen vergrößert werden,", indent);
  out.Line("{}oder ein anderer Lagertyp ausgewählt werden!", indent);
}

// The length runs across the sheet.
void WriteSketch(TextOut& out, BearingSize size, bool has_hole) {
  const bool is_upright = size.BearingLength < size.BearingWidth;
  // Three fixed shapes stand for the proportions, not a scale: 3 columns inside for a square, 7
  // for a bearing longer than wide, and 5 columns on three rows for one wider than long.
  const int flat_half = size.BearingLength == size.BearingWidth ? 1 : 3;
  const int half = is_upright ? 2 : flat_half;
  const std::string indent = Blanks(46);
  // The centre has to be a single character: with half blanks on either side it makes up the 2 ×
  // half + 1 columns of the edge, so that the right border meets the corners.
  const auto row = [&](std::string_view centre) {
    return Format("{}║{}{}{}║", indent, Blanks(half), centre, Blanks(half));
  };
  const std::string edge = Repeat("═", 2 * half + 1);

  out.Line("{}##### mm", indent, size.BearingLength);
  out.Line("{}╔{}╗", indent, edge);
  if (is_upright) out.Line(row(" "));
  out.Line("{}##### mm", row(has_hole ? "O" : " "), size.BearingWidth);
  if (is_upright) out.Line(row(" "));
  out.Line("{}╚{}╝", indent, edge);
}

// The dimensions appear in cm as typed, while the maxima are the task's in mm: 35 and 30 cm lead
// to 240 mm.
void PrintGeometry(TextOut& out, const BearingDesign& design) {
  WriteHeading(out, "Lagerbemessung Geometrie");
  out.Line("    Balken - Breite im Auflagerbereich      ####.## cm", design.Input.BeamWidth);
  out.Line("    Auflager - Breite im Auflagerbereich    ####.## cm", design.Input.SupportWidth);
  out.Line();
  out.Line("    Balken - Länge im Auflagerbereich       ####.## cm", design.Input.BeamLength);
  out.Line("    Auflager - Länge im Auflagerbereich     ####.## cm", design.Input.SupportLength);
  out.Line();
  WriteMaxBearingSize(out, PaperIndent, design.Task);
  out.EmptyLines(2);
}

void PrintHorizontal(TextOut& out, float horizontal_force, const std::optional<Dowel>& dowel) {
  WriteHeading(out, HorizontalHeading);
  WriteHorizontalMeasure(out, PaperIndent, horizontal_force, dowel);
  // Grade and βS are kept in the dowel itself, so without one there is no material to name and
  // empty lines take the place of that line.
  if (dowel) {
    out.Line("    gew. Material: Beton B{}  Stahl BSt{}", dowel->DowelGrade, dowel->DowelBetaS);
  } else {
    out.EmptyLines(2);
  }
  out.EmptyLines(2);
}

void PrintResult(TextOut& out, const BearingDesign& design) {
  WriteHeading(out, ResultHeading);
  // Has to come before the optional is read below; a failed design gets neither type nor sketch.
  if (!design.Found) {
    WriteNoBearing(out, PaperIndent);
    out.Line();
    return;
  }
  WriteBearingType(out, design.Task, "=");
  WriteBearing(out, PaperIndent, design, *design.Found);
  out.Line();
  // Takes the class the bearing was rated with, not the one in the task: a 5 mm bearing of type
  // 610 prints 0.000 even if the user entered an angle.
  WriteRotationClass(out, PaperIndent, design.Found->RotationClass);
  out.EmptyLines(2);
  WriteSketch(out, design.Found->Size, design.ShearDowel.has_value());
}

}  // namespace

// The role is not set back afterwards, so a caller that wants another colour for its text has to
// choose it.
void WriteScreenHeading(TextOut& out, std::string_view heading) {
  out.Line();
  out.Use(Role::Title);
  WriteHeading(out, heading);
}

void WriteBearingType(TextOut& out, const BearingTask& task, std::string_view rule) {
  out.Line("Typ  {}   Dicke {} mm", SeriesText(task.BearingType), task.BearingThickness);
  out.Rule(rule, 46);
  out.Line();
}

void WriteMaxBearingSize(TextOut& out, std::string_view indent, const BearingTask& task) {
  out.Line("{}Max. Lager - Breite beträgt ###### mm", indent, task.MaxBearingWidth);
  out.Line("{}Max. Lager - Länge  beträgt ###### mm", indent, task.MaxBearingLength);
}

void WriteRotationClass(TextOut& out, std::string_view indent, float rotation_class) {
  out.Line("{}Drehwinkel - Klasse beträgt ##.### rad (Bogenmaß)", indent, rotation_class);
}

void WriteHorizontalScreen(TextOut& out, float horizontal_force, const std::optional<Dowel>& dowel) {
  WriteScreenHeading(out, HorizontalHeading);
  out.Line();
  out.Use(Role::Prompt);
  WriteHorizontalMeasure(out, ScreenIndent, horizontal_force, dowel);
  if (!dowel) return;
  out.Line();
  out.Line("       gew. Material: Beton B{}   Stahl BSt{}", dowel->DowelGrade, dowel->DowelBetaS);
}

void WriteResultScreen(TextOut& out, const BearingDesign& design, bool is_size_chosen) {
  WriteScreenHeading(out, ResultHeading);
  if (!design.Found) {
    out.Use(Role::Result);
    WriteNoBearing(out, "   ");
    return;
  }
  // Still in the title colour, since the role changes only after the type and the note on the
  // chosen size.
  WriteBearingType(out, design.Task, "-");
  if (is_size_chosen) out.Lines({"       mit vorgewählter Größe:", ""});
  out.Use(Role::Prompt);
  WriteBearing(out, ScreenIndent, design, *design.Found);
}

void PrintBearing(Paper& paper, const BearingDesign& design) {
  paper.PrintPageHeader();
  for (const std::string_view line : {"KRV - BAULAGER", "=============="}) {
    // Sent anew before each title line, so that both come out wide.
    paper.Send(Code::WideLine);
    paper.Line(line);
  }
  paper.EmptyLines(2);
  PrintGeometry(paper, design);
  // Without a force the whole section is left out. With one it is printed even if no dowel is
  // needed, and then says that friction suffices.
  if (design.Input.HorizontalForce > 0)
    PrintHorizontal(paper, design.Input.HorizontalForce, design.ShearDowel);
  PrintResult(paper, design);
  paper.EndPage();
}

}  // namespace dravok::lager
