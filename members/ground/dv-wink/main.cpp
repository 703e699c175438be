// DV-WINK: stability and bending design of L-shaped retaining walls.
#include "members/ground/dv-wink/wall_dialog.h"
#include "members/ground/dv-wink/wall_report.h"
#include "members/ground/dv-wink/wall_screens.h"
#include "toolbox/print_job.h"
#include "toolbox/session.h"

namespace dravok::wink {
namespace {

// Runs the design as a loop: ask for a wall, calculate it, show the result, then follow the
// closing menu until End is chosen. One WallResult lives through all rounds. Printing or repeating
// the output therefore needs no new calculation, and its Input gives the next wall its starting
// values.
constexpr ProgramTitle Title{
    .Name = "DV-WINK",
    .Release = "2.00",
    .ReleaseDate = "3.95",
    .Description = "Standsicherheit und Bemessung  Beton Winkelstützwand",
    .EmptyLinesBelowDescription = 1,
};

// Inputs that give no result are reported and offered again.
WallResult AskAndCalculate(Session& session, Wall wall) {
  WallResult result;
  do {
    // The copy is edited in place, so a further attempt starts from the values just typed.
    AskWall(session.Screen, wall);
  } while (!session.Attempt([&] { result = CalculateWall(wall); }));
  return result;
}

void RetainingWallMain(Session& session) {
  WallResult result;
  for (ClosingChoice item = ClosingChoice::NewSystem; item != ClosingChoice::End;
       item = WallMenu(session.Screen)) {
    if (item == ClosingChoice::NewSystem) result = AskAndCalculate(session, result.Input);
    if (item != ClosingChoice::Print) {
      ShowWallResult(session.Screen, result);
    } else if (AskPrintJob(session)) {
      PrintWall(session.Report, result);
    }
  }
}

}  // namespace
}  // namespace dravok::wink

int main() {
  return dravok::RunDesignProgram(dravok::wink::Title, dravok::wink::RetainingWallMain);
}
