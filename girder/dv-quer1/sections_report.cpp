/*
 * Prints the cross-sections of a girder as blocks of dimensions, own weight and section values,
 * and keeps the page breaks between them. PrintSectionBlock takes one section at a time, numbered
 * from 1 upwards: number 1 brings the heading and with it the first page. BlocksOnPage_ carries
 * the fill of the page from one call to the next, and NewPage sets it back to 0.
 */
#include "girder/dv-quer1/sections_report.h"

#include "girder/section_values_report.h"

namespace dravok::girder::quer1 {
namespace {

void WriteFlange(TextOut& out, std::string_view side, float width, float depth, float haunch) {
  // A flange without width is left out as a whole line, so its depth and haunch never show up
  // alone.
  if (width <= 0) return;
  out.Line("B  {} =####.## cm   H  {} =####.## cm   HV {} =####.## cm", side, width, side, depth, side,
           haunch);
}

void WriteSection(TextOut& out, const SectionRecord& section) {
  const SectionDimensions& dimensions = section.Block.Dimensions;
  WriteFlange(out, "oben ", dimensions.TopWidth, dimensions.TopDepth, dimensions.TopHaunch);
  out.Line("B Steg   =####.## cm", dimensions.WebWidth);
  WriteFlange(out, "unten", dimensions.BottomWidth, dimensions.BottomDepth, dimensions.BottomHaunch);
  out.Line("H        =####.## cm   Eg       =####.## KN/m", dimensions.Depth, section.OwnWeight);
  out.Line("Fläche   =##.#### m2   Iy,s     =#.##### m4   Iz,s     =#.##### m4", section.Block.Area,
           section.Block.Iys, section.Block.Izs);
}

}  // namespace

void SectionsReport::PrintSectionBlock(int number, const SectionRecord& section,
                                       const std::optional<SectionValues>& table) {
  if (number == 1) PrintHeading();
  const std::optional<FixedPlace> place = Geometry_.PlaceOf(number);
  Paper_.SendLine(Code::DoubleStrikeOn);
  Paper_.Line("Querschnitt Nr.{} {}: Abschnittslänge =###.## m", number, place ? place->PrintedName : "",
              section.Position);
  Paper_.Send(Code::DoubleStrikeOff);
  Paper_.Line("-----------------");
  WriteSection(Paper_, section);

  // Counted before the comparison, so the fourth block itself fills the page. Six sections without
  // tables give blocks 1 to 4 on one page and 5 and 6 on the next.
  const bool page_is_full = ++BlocksOnPage_ == 4;
  if (table) {
    // A fourth block leaves no room for its table, which then gets a page to itself.
    if (page_is_full) NewPage();
    PrintGaussSectionValues(Paper_, *table);
  }
  // NewPage prints the next header at once, so it must not run after the last section.
  if ((table || page_is_full) && number < Geometry_.SectionCount) NewPage();
}

void SectionsReport::PrintHeading() {
  Paper_.PrintPageHeader();
  Paper_.SendLine(Code::DoubleStrikeOn);
  Paper_.Line("Querschnittsermittlung                Trägerlänge####.## m", Geometry_.Span);
  Paper_.Lines({"----------------------           #═══════════════════════════════#", ""});
  Paper_.Line("{}  mit{}Querschnitt(en)", GirderTypeName(Geometry_.Type), Geometry_.SectionCount);
  Paper_.Send(Code::DoubleStrikeOff);
}

void SectionsReport::NewPage() {
  Paper_.EndPage();
  Paper_.PrintPageHeader();
  BlocksOnPage_ = 0;
}

void PrintGirderWeight(Paper& paper, const GirderWeightRecord& weight) {
  paper.SendLine(Code::DoubleStrikeOn);
  paper.Line("BinderEigengewicht      =####.## KN", weight.WeightWithEnds());
  paper.Line("-----------------------------------");
  paper.Send(Code::DoubleStrikeOff);
}

}  // namespace dravok::girder::quer1
