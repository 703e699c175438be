// DV-KONTP: welded contact plates in precast members.
#include "members/precast/dv-kontp/bolt_dialog.h"
#include "members/precast/dv-kontp/menu.h"
#include "members/precast/dv-kontp/plate_dialog.h"
#include "members/precast/dv-kontp/plate_sketch.h"
#include "members/precast/dv-kontp/weld_dialog.h"
#include "toolbox/session.h"

namespace dravok::kontp {
namespace {

constexpr ProgramTitle Title{"DV-KONTP", "1.03", "6.92",
                             "Verbindungen durch Anschweiß-Kontaktplatten im Beton"};

// Runs one page and returns the next. The pages do not call each other, so going back any number
// of times does not deepen the stack.
Page RunPage(Page page, Session& session, Connection& connection) {
  Console& console = session.Screen;
  console.Clear();
  switch (page) {
    case Page::Section: return SectionPage(console, connection);
    case Page::Loads: return LoadPage(console, connection);
    case Page::PlateSize: return PlateSizePage(console, connection);
    case Page::Bolts: return BoltPage(console, connection);
    case Page::Anchorage: return AnchoragePage(console, connection);
    case Page::Proofs: return ProofPage(console, connection);
    case Page::Thickness: return ThicknessPage(console, connection);
    case Page::Weld: return WeldPage(console, connection);
    case Page::Sketch: return SketchPage(console, connection);
    case Page::Menu: return MenuPage(session, connection);
    case Page::End: break;
  }
  // Reached for Page::End, which the loop in DesignConnections does not pass in.
  return Page::End;
}

// The Connection lives outside the loop, so its values serve as defaults when a page comes round
// again or a new position starts. If a page fails, the assignment to page does not happen and the
// user restarts at the loads; from there the later pages check their answers again.
void DesignConnections(Session& session) {
  Connection connection;
  Page page = Page::Section;
  while (page != Page::End) {
    // An overflow may come from any answer since the loads.
    if (!session.Attempt([&] { page = RunPage(page, session, connection); })) page = Page::Loads;
  }
}

}  // namespace
}  // namespace dravok::kontp

int main() {
  return dravok::RunDesignProgram(dravok::kontp::Title, dravok::kontp::DesignConnections);
}
