// DV-LAGER: elastomeric erection bearings under precast beams.
#include "members/precast/dv-lager/bearing_report.h"
#include "members/precast/dv-lager/design_dialog.h"
#include "members/precast/dv-lager/last_input_file.h"
#include "toolbox/closing_menu.h"
#include "toolbox/print_job.h"
#include "toolbox/session.h"

namespace dravok::lager {
namespace {

constexpr ProgramTitle Title{"DV-LAGER", "1.01", "4.95", "MontgeLAGER-Bemessung für KRV-Baulager"};

// Fields that cannot be read keep what input already holds: its initial values at program start,
// or the latest answers when a new system is begun.
void LoadLastInput(const Session& session, BearingLastInput& input) {
  RecordReader in = session.OpenDefaults(LastInputFile);
  ReadLastInput(in, input);
}

// After an overflow the dialog begins again, with the answers as its defaults.
BearingDesign DesignAndSave(Session& session, BearingLastInput& input) {
  // Declared outside the lambda so that the result outlives the attempt that produced it.
  BearingDesign design;
  while (!session.Attempt([&] { design = DesignBearing(session, input); })) {
  }
  // Answers that led to no bearing are not written, so the file keeps those of the last successful
  // design.
  if (design.Found) SaveOrReport(session, LastInputFile, WriteLastInput, input);
  return design;
}

void DesignBearings(Session& session) {
  BearingLastInput input;
  LoadLastInput(session, input);
  BearingDesign design = DesignAndSave(session, input);
  while (true) {
    switch (AskClosingMenu(session.Screen, "K R V  -  B A U L A G E R", "Korrektur")) {
      case ClosingChoice::End: return;
      // Reading the file again replaces answers from a design that was not saved, then the dialog
      // runs as for a correction. A correction skips the reading and starts from the answers in
      // memory.
      case ClosingChoice::NewSystem:
        session.ReadScreenMode();
        session.ShowTitle(Title);
        LoadLastInput(session, input);
        [[fallthrough]];
      case ClosingChoice::Again: design = DesignAndSave(session, input); break;
      case ClosingChoice::Print:
        if (AskPrintJob(session)) PrintBearing(session.Report, design);
        break;
    }
  }
}

}  // namespace
}  // namespace dravok::lager

int main() {
  return dravok::RunDesignProgram(dravok::lager::Title, dravok::lager::DesignBearings);
}
