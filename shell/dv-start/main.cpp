// DV-START: runs the menu's last choice, then the menu, which comes back here with the next choice.
#include "platform/programs.h"

namespace dravok {
namespace {

constexpr std::string_view Name = "dv-start";

// Only one start program ever waits: the menu takes this one's place, and a choice made in a menu that
// the chosen program itself has opened is handed back to be run here.
void StartLoop(Machine& machine) {
  while (RunCommandUntilTransferTo(machine, "DV-WAHL", Name)) {
  }
  TransferToProgram(machine, "DV-MENU");
}

}  // namespace
}  // namespace dravok

int main() {
  return dravok::RunProgram(dravok::Name, dravok::StartLoop);
}
