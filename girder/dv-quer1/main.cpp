// DV-QUER1: the girder's span, its cross-sections and its own weight.
#include "girder/chain.h"
#include "girder/dv-quer1/geometry_dialog.h"
#include "girder/dv-quer1/own_weight.h"
#include "girder/dv-quer1/sections_report.h"
#include "girder/section_dialog.h"
#include "girder/section_symbol_dialog.h"
#include "toolbox/print_job.h"

namespace dravok::girder::quer1 {
namespace {

constexpr ProgramTitle Title =
    ChainTitle("DV-QUER1", "2.00", "3.95", "Graphische Datenverarbeitung von BalkenQuerschnitten");

// Each section starts from the dimensions of the one before.
GirderSectionList AskSections(Session& session, const GirderGeometry& geometry, SectionDimensions defaults,
                              bool prints) {
  GirderSectionList list{geometry.Type};
  // Lives through the whole loop, as page breaks depend on the sections printed before.
  SectionsReport report(session.Report, geometry);
  float position = 0;
  for (int number = 1; number <= geometry.SectionCount; ++number) {
    // The position goes back in as the lower limit for the next section.
    position = PlaceSection(session.Screen, geometry, number, position);
    const GirderSection section = SectionDimensionDialog(session, defaults);
    const SectionValues& values = section.Values;
    const bool with_table = OfferGaussTable(session.Screen, values, TableOn::Yes);
    // Must come before printing, which takes the section from the end of the list.
    list.Sections.push_back(
        {position, {section.Dimensions, values.A, values.Iys, values.Izs}, section.OwnWeight()});
    if (prints)
      report.PrintSectionBlock(number, list.Sections.back(),
                               with_table ? std::optional(values) : std::nullopt);
    defaults = section.Dimensions;
  }
  return list;
}

// Only a complete girder replaces the files of the last one.
void SaveGirder(const Session& session, const GirderSectionList& list, const GirderWeightRecord& weight) {
  // Worked out before the first file is opened for writing. The loads are in the form that
  // DV-EINFT offers as the start of its load list.
  const std::vector<Load> loads = OwnWeightLoads(list, weight.Length);
  // One attempt covers the three files, so a failure skips those that follow.
  session.Attempt([&] {
    SaveRecord(GirderSectionListFile, [&](RecordWriter& out) { WriteSectionList(out, list); });
    SaveRecord(OwnWeightLoadFile, [&](RecordWriter& out) { WriteOwnWeightLoads(out, loads); });
    SaveRecord(GirderWeightFile, [&](RecordWriter& out) { WriteGirderWeight(out, weight); });
  });
}

void GirderSectionsMain(Session& session) {
  const SpanGeometry span = AskGirderSpan(session, ReadSpanGeometry(session.OpenDefaults(SpanGeometryFile)));
  SaveOrReport(session, SpanGeometryFile, WriteSpanGeometry, span);
  // Supplies the dimensions offered for the first section. The record is kept, changed and saved
  // again at the end, so the next run starts from this girder's last section.
  LastSectionRecord last = ReadLastSection(session.OpenDefaults(LastSectionFile));
  const GirderGeometry geometry = AskGirderType(session.Screen, span.EffectiveSpan());
  const bool prints = AskPrintJob(session);

  const GirderSectionList list = AskSections(session, geometry, last.Dimensions, prints);
  last.Dimensions = list.Sections.back().Block.Dimensions;
  // GirderWeight fails on values that are not finite. That happens before SaveGirder, so the files
  // of the last girder stay and no weight is printed.
  session.Attempt([&] {
    const GirderWeightRecord weight = GirderWeight(list, geometry.Span);
    SaveGirder(session, list, weight);
    if (prints) PrintGirderWeight(session.Report, weight);
  });
  if (prints) {
    // The symbol is chosen only for a printed report; without one the symbol read from the file is
    // saved back unchanged. The page ends after the choice, so it must stay the last step of the
    // report.
    last.SectionSymbol = static_cast<int>(ChooseSectionSymbol(session, last.Dimensions));
    session.Report.EndPage();
  }
  SaveOrReport(session, LastSectionFile, WriteLastSection, last);
}

}  // namespace
}  // namespace dravok::girder::quer1

int main() {
  return dravok::girder::RunChainProgram(dravok::girder::quer1::Title,
                                         dravok::girder::quer1::GirderSectionsMain);
}
