// DV-BEWST: bar proposals for columns whose required reinforcement is known.
#include "members/precast/dv-bewst/bar_choice_dialog.h"
#include "members/precast/dv-bewst/column_report.h"
#include "members/precast/dv-bewst/section_dialog.h"
#include "toolbox/print_job.h"
#include "toolbox/session.h"

namespace dravok::bewst {
namespace {

constexpr ProgramTitle Title{"DV-BEWST", "1.01", "3.92",
                             "Bewehrungsvorschläge für Stützen bei gegeben erf. AS"};

// Two columns go on a sheet, each under a header of its own.
void PrintColumn(Paper& paper, const ColumnDesign& design, int printed_before) {
  if (printed_before > 0 && printed_before % 2 == 0) paper.EndPage();
  paper.PrintPageHeader();
  WriteColumn(paper, design);
}

void DesignColumns(Session& session) {
  int printed = 0;
  bool ended = false;
  while (!ended) {
    session.Attempt([&] {
      const std::optional<ColumnSection> section = AskSection(session.Screen);
      ended = !section;
      if (ended) return;
      const ColumnDesign design = ChooseBars(session.Screen, *section);
      if (AskPrintJob(session)) PrintColumn(session.Report, design, printed++);
    });
  }
  if (printed > 0) session.Report.EndPage();
}

}  // namespace
}  // namespace dravok::bewst

int main() {
  return dravok::RunDesignProgram(dravok::bewst::Title, dravok::bewst::DesignColumns);
}
