// A program for the platform's tests: each line typed is an order, "verb argument".
#include <sys/resource.h>

#include "platform/date.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "platform/text.h"

namespace dravok {
namespace {

// Echoes keys as numbers until a full stop is typed. Codes from keys::Up on are shown as an
// offset, so Up itself is K0, while Enter appears as 13.
void ShowKeys(Console& console) {
  for (Key key = console.ReadKey(); key != U'.'; key = console.ReadKey()) {
    console.Write(key >= keys::Up ? "K" + std::to_string(key - keys::Up) + ' ' : std::to_string(key) + ' ');
  }
  console.Line();
}

// The limit of 10000 bytes stops a write of 20000 partway, which imitates a full disk. It holds
// for the rest of the process.
void WriteOnFullDisk(const std::string& name) {
  const rlimit room{10000, 10000};
  setrlimit(RLIMIT_FSIZE, &room);
  WriteTextFile(name, Repeat("x", 20000));
}

// An unknown verb does nothing, and the loop in main asks for the next order.
void Obey(Machine& machine, const std::string& verb, const std::string& argument) {
  Console& console = machine.Screen;
  if (verb == "run") RunCommand(machine, argument);
  if (verb == "transfer") TransferToProgram(machine, argument);
  if (verb == "chain") ChainToProgram(machine, "platform-probe", argument);
  if (verb == "block") console.Line("block={}", machine.ChainedBlock.value_or("none"));
  if (verb == "print") machine.Port.Line(argument);
  if (verb == "keys") ShowKeys(console);
  if (verb == "number") console.Line("number={}", console.AskNumber("? "));
  if (verb == "text") console.Line("text=[{}]", console.AskText("? "));
  if (verb == "mode") console.Line(console.SwitchMode(std::stoi(argument)) ? "switched" : "failed");
  if (verb == "softkeys") console.ShowSoftKeys({"Oben"});
  // With 29 February the year alone decides whether the date exists: 1996 has one, 1995 does not.
  if (verb == "setdate") SetDate({29, 2, std::stoi(argument)});
  if (verb == "date") console.Line(DateText(Today()));
  if (verb == "overfill") WriteOnFullDisk(argument);
}

}  // namespace
}  // namespace dravok

int main() {
  return dravok::RunProgram("probe", [](dravok::Machine& machine) {
    for (std::string line; (line = machine.Screen.AskLine("order> ")) != "end";) {
      // Without a blank, find gives npos, which substr would reject with an exception. Cut to the
      // line's size, it makes the whole line the verb and the argument empty.
      const size_t blank = std::min(line.find(' '), line.size());
      dravok::Obey(machine, line.substr(0, blank), dravok::Trim(line.substr(blank)));
    }
  });
}
