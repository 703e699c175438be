// DV-QUER2: the values of one cross-section, and its design for given forces.
#include "girder/chain.h"
#include "girder/dv-quer2/design_dialog.h"
#include "girder/dv-quer2/single_section_report.h"
#include "girder/section_dialog.h"
#include "girder/section_files.h"
#include "girder/section_symbol_dialog.h"
#include "toolbox/print_job.h"

namespace dravok::girder::quer2 {
namespace {

constexpr ProgramTitle Title =
    ChainTitle("DV-QUER2", "2.00", "3.95", "Graphische Datenverarbeitung von BalkenQuerschnitten");

void SingleSectionMain(Session& session) {
  // Read once and kept to the end: the dimensions are the defaults of the dialog, and the symbol
  // is needed again when the record is written.
  const LastSectionRecord last = ReadLastSection(session.OpenDefaults(LastSectionFile));
  const GirderSection section = SectionDimensionDialog(session, last.Dimensions);
  OfferGaussTable(session.Screen, section.Values, TableOn::AnyButNo);
  // Stored as soon as the section is accepted, so it is the next default even if design and
  // printing are declined. The symbol goes back unchanged.
  SaveOrReport(session, LastSectionFile, WriteLastSection, {section.Dimensions, last.SectionSymbol});

  // A no ends the run here, before the print question, so the section is not printed either.
  if (!WantsDesign(session.Screen)) return;
  const SectionDesign design = DesignSection(session, section);

  if (!AskPrintJob(session)) return;
  PrintSection(session.Report, section);
  // The symbol belongs on the page that PrintSection left open, so EndPage has to wait until it is
  // chosen.
  ChooseSectionSymbol(session, section.Dimensions);
  session.Report.EndPage();
  session.Report.Line();
  PrintDesign(session.Report, design);
}

}  // namespace
}  // namespace dravok::girder::quer2

int main() {
  return dravok::girder::RunChainProgram(dravok::girder::quer2::Title,
                                         dravok::girder::quer2::SingleSectionMain);
}
