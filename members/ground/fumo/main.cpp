// FUMO: pad footings with or without eccentricity, and the sockets of precast columns.
#include "members/ground/fumo/design_dialog.h"
#include "members/ground/fumo/footing_report.h"
#include "members/ground/fumo/main_menu.h"
#include "members/ground/fumo/page_parts.h"
#include "members/ground/fumo/project_files.h"
#include "members/ground/fumo/socket_dialog.h"

namespace dravok::fumo {
namespace {

constexpr ProgramTitle Title{"FUMO", "2.04", "5.93", "Einzelfundament  mit/ohne Ausmitte,  Köcherbemessung",
                             27};

using Failure = std::optional<RuntimeError>;

Failure FailureOf(const std::function<void()>& step) {
  try {
    step();
    return std::nullopt;
  } catch (const RuntimeError& error) {
    return error;
  }
}

// Every file is read whatever became of the others: the program's end writes the record back.
Failure StartUp(Session& session, Work& work) {
  session.Report.Codes = {PrinterType::EpsonFx};  // unless the file names another
  const Failure failures[] = {
      FailureOf([&] { session.ReadScreenMode(); }),
      FailureOf([&] { session.SetupPrinterCodes(); }),
      FailureOf([&] { work.Record = ReadFootingRecord(LastFootingFile); }),
  };
  work.Size = work.Record.Input.Size;
  for (const Failure& failure : failures) {
    if (failure) return failure;
  }
  session.ShowTitle(Title);
  return std::nullopt;
}

template <class Stage>
const Stage& Calculated(const std::optional<Stage>& stage) {
  if (!stage) throw RuntimeError(Fault::IllegalValue, "Es ist noch kein Fundament berechnet.");
  return *stage;
}

void PrintDesign(Session& session, const FootingRecord& record, const FootingDesign& design) {
  if (!AskToPrint(session, record)) return;
  PrintFooting(session.Report, design);
  EndPageWithComments(session, record);
}

void RunItem(Session& session, Work& work, MenuItem item) {
  Console& console = session.Screen;
  switch (item) {
    case MenuItem::End: return WriteFootingRecord(LastFootingFile, work.Record);
    case MenuItem::StripRatio: return DesignFromStripRatio(console, work, Calculated(work.Design));
    case MenuItem::Materials: return DesignFromMaterials(console, work, Calculated(work.Soil));
    case MenuItem::Dimensions: return DesignFromInput(console, work, InputPage::Dimensions);
    case MenuItem::Print: return PrintDesign(session, work.Record, Calculated(work.Design));
    case MenuItem::Loads: return DesignFromInput(console, work, InputPage::Loads);
    case MenuItem::Position: return DesignFromInput(console, work, InputPage::Job);
    case MenuItem::Socket: return RunSocketDesign(session, work);
    case MenuItem::Load:
      LoadProject(console, work.Record);
      return DesignFromInput(console, work, InputPage::Job);
    case MenuItem::Save: return SaveProject(console, work.Record);
  }
}

// Every failure gives up the work at hand and leads over the error box to the main menu. So does an
// end whose FUMO.DAT cannot be written, so that the footing can still be saved as a project; a second
// end right after that leaves without writing.
void FumoMain(Machine& machine) {
  Session session(machine);
  session.OnError(ThrowError);
  Work work;
  Failure failure = StartUp(session, work);
  bool end_failed = false;
  while (true) {
    std::optional<MenuItem> item;
    failure = FailureOf([&] {
      if (failure) FumoErrorHandler(session.Screen, work.Record, *failure);
      item = FumoMainMenu(session.Screen, work.Record);
      if (item != MenuItem::End || !end_failed) RunItem(session, work, *item);
    });
    const bool ends = item == MenuItem::End;
    if (ends && !failure) return;
    end_failed = ends;
  }
}

}  // namespace
}  // namespace dravok::fumo

int main() {
  return dravok::RunProgram("fumo", dravok::fumo::FumoMain);
}
