// DV-KONSO: a one-sided corbel on a column, to DIN 1045.
#include "members/precast/dv-konso/corbel_report.h"
#include "members/precast/dv-konso/design_dialog.h"
#include "members/precast/dv-konso/position_dialog.h"
#include "platform/number_form.h"
#include "toolbox/print_job.h"
#include "toolbox/session.h"

namespace dravok::konso {
namespace {

constexpr ProgramTitle Title{"DV-KONSO", "1.03", "5.93", "Konsolenbemessung im Stahlbetonbau nach DIN 1045"};

enum class Choice { End, NewPosition, Print };

// An answer other than 1 or 2 ends the program, an empty one included.
Choice AskMenu(Session& session) {
  Console& console = session.Screen;
  StartPage(session);
  console.Line("Auswahl Menü :");
  console.Rule("-", 37);
  console.Lines({
      "Ende Programm Konsole            :  0",
      "Neue Position eingeben           :  1",
      "Vorhandene Position auf Drucker  :  2",
  });
  console.Rule("-", 37);
  const float answer = LeadingNumber(console.AskText("Ihre Wahl bitte eingeben (0/1/2) =  "));
  if (answer == 1) return Choice::NewPosition;
  return answer == 2 ? Choice::Print : Choice::End;
}

void CorbelMain(Session& session) {
  // Starting with NewPosition goes straight to the first position, without the menu.
  for (Choice choice = Choice::NewPosition; choice == Choice::NewPosition;) {
    const CorbelDesign design = DesignCorbel(session, AskPosition(session));
    // Returns to the menu after each print job, declined or not, so the same design can be printed
    // repeatedly without being calculated again. Choosing 1 leaves this loop and starts a new
    // design; the old one is gone from then on.
    while ((choice = AskMenu(session)) == Choice::Print) {
      if (AskPrintJob(session)) PrintCorbel(session.Report, design);
    }
  }
}

}  // namespace
}  // namespace dravok::konso

int main() {
  return dravok::RunDesignProgram(dravok::konso::Title, dravok::konso::CorbelMain);
}
