// DVSTART2: runs the batch with which a design program starts the outside CAD program.
#include "platform/programs.h"

namespace dravok {
namespace {

void RunSecondBatch(Machine& machine) {
  RunCommand(machine, "dv-wahl2");
}

}  // namespace
}  // namespace dravok

int main() {
  return dravok::RunProgram("dvstart2", dravok::RunSecondBatch);
}
