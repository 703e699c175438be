/*
 * Puts the same table of section values on the screen or on paper, each with its own way of
 * setting off the title.
 */
#include "girder/section_values_report.h"

#include "rcdesign/polygon_report.h"

namespace dravok::girder {
namespace {

// Shared by both outputs, so that their number format and units stay the same.
void WriteValues(TextOut& out, const SectionValues& values) {
  WritePolygonValues(out, values, "####.#####", PolygonUnits::Metres);
}

}  // namespace

void ShowGaussSectionValues(Console& console, const SectionValues& values) {
  console.Clear();
  console.Use(Role::Title);
  console.Line();
  console.Underlined(PolygonValuesTitle);
  console.Use(Role::Normal);
  console.Line();
  WriteValues(console, values);
}

void PrintGaussSectionValues(Paper& paper, const SectionValues& values) {
  paper.Line();
  paper.SendLine(Code::DoubleStrikeOn);
  paper.Line(PolygonValuesTitle);
  paper.Send(Code::DoubleStrikeOff);
  paper.Rule("-", 56);
  WriteValues(paper, values);
  paper.Line();
}

}  // namespace dravok::girder
