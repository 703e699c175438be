/*
 * Writes the heading, material and section lines for result screens and printouts. The printed
 * heading needs a Paper because it sends printer codes; the other writers accept any TextOut.
 * WriteSectionLine prints lengths as they are, so a caller that wants one decimal applies
 * CutToOneDecimal first.
 */
#include "rcdesign/section_report.h"

#include <cmath>

#include "platform/text.h"

namespace dravok {

void WriteModuleHeading(TextOut& out, std::string_view banner, std::string_view title) {
  out.Lines({banner, ""});
  out.Underlined(title, "=");
}

void PrintResultHeading(Paper& paper, std::string_view title) {
  paper.SendLine(Code::LeftMargin10);
  paper.Send(Code::DoubleStrikeOn);
  paper.Line(title);
  paper.Send(Code::DoubleStrikeOff);
  paper.Rule("-", Width(title));
  paper.Line();
}

void WriteMaterialLine(TextOut& out, const Materials& materials) {
  out.Line("Material    :   Beton  B{}   Stahl  BSt{}", materials.Concrete.Grade, materials.BetaS);
}

void WriteSectionLine(TextOut& out, const WorkingSection& section) {
  // {} sets a blank before and after a positive number and drops a leading zero, so 0.5 between
  // slashes reads / .5 /.
  out.Line("Querschnitt : Bo/Do/Bu/D/h' ={}/{}/{}/{}/{} cm", section.Bo, section.Do, section.Bu, section.D,
           section.StaticDepth);
}

void WriteNewSectionAdvice(TextOut& out) {
  out.Underlined("Neuer Querschnitt wählen ! ");
}

WorkingSection CutToOneDecimal(WorkingSection section) {
  for (float* length : {&section.Bo, &section.Do, &section.Bu, &section.D, &section.StaticDepth}) {
    // 35.1 - 5 is 30.099998 in single precision, and must not be cut to 30.
    *length = std::floor(10 * *length + 0.001f) / 10;
  }
  return section;
}

}  // namespace dravok
