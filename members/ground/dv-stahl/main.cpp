// DV-STAHL: bar schedules with their weights, for the screen, the printer and a CAD drawing.
#include "members/ground/dv-stahl/bar_list_prompts.h"
#include "members/ground/dv-stahl/bar_list_report.h"
#include "members/ground/dv-stahl/cad_steel_list.h"
#include "members/ground/dv-stahl/file_dialog.h"
#include "members/ground/dv-stahl/list_dialog.h"
#include "members/ground/dv-stahl/menu.h"
#include "toolbox/session.h"

namespace dravok::stahl {
namespace {

constexpr ProgramTitle Title{
    .Name = "DV-STAHL",
    .Release = "3.00",
    .ReleaseDate = "8.94",
    .Description = "Rundstahl - Liste  für  Betonstabstahl  nach DIN 488",
    .EmptyLinesBelowDescription = 1,
    .RoleBelowName = Role::Title,
};

// This program sends Epson codes whatever printer the installation names.
constexpr PrinterCodeSet BarListPrinterCodes{PrinterType::EpsonFx};

void CarryOut(MenuItem item, Session& session, BarList& list, FileChoice& last_file) {
  switch (item) {
    case MenuItem::Save: ShowBarList(session, list); return SaveBarList(session.Screen, last_file, list);
    case MenuItem::Correct: return CorrectPositions(session, list);
    case MenuItem::Show: return ShowBarList(session, list);
    case MenuItem::Print:
      if (BarListAskPrintJob(session)) PrintBarList(session.Report, list);
      return;
    case MenuItem::WriteCadText: return CadSteelListPage(session.Screen, list);
    case MenuItem::New: return NewBarList(session, list);
    case MenuItem::Load: list = LoadBarList(session.Screen, last_file); return ReviewBarList(session, list);
    case MenuItem::Extend: return ExtendBarList(session, list);
    case MenuItem::End: return;
  }
}

// A failure is reported once and leads back to the menu, with the list as it then is.
void BarListMenu(Session& session) {
  BarList list;
  FileChoice last_file;
  MenuItem item{};
  while (item != MenuItem::End) {
    item = AskMenuItem(session.Screen);
    session.Attempt([&] { CarryOut(item, session, list, last_file); });
  }
}

void BarListMain(Machine& machine) {
  Session session(machine);
  session.Report.Codes = BarListPrinterCodes;
  session.ReadScreenMode();
  session.Screen.Clear();
  WriteTitleScreen(session.Screen, Title);
  BarListWaitForKey(session.Screen);
  BarListMenu(session);
}

}  // namespace
}  // namespace dravok::stahl

int main() {
  return dravok::RunProgram("dv-stahl", dravok::stahl::BarListMain);
}
