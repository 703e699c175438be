// A program's life, and the ways from one program to the next.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/printer.h"

namespace dravok {

// The PC that a program runs on.
struct Machine {
  Console& Screen;
  Printer& Port;
  // What the program before passed to ChainToProgram.
  std::optional<std::string> ChainedBlock;
};

inline constexpr int ExitFailed = 1;
inline constexpr int ExitInputEnded = 3;

// The whole of main(): runs the body and returns the exit status. Any error that reaches it is shown
// in German. `name` is the executable's and goes into the names of printouts.
int RunProgram(std::string_view name, const std::function<void(Machine&)>& body);

// Runs a command line and waits for its end; never through a host shell. The first word is looked for,
// in any letter case, as the built-in "type", beside this executable, as a batch and on PATH.
void RunCommand(Machine& machine, std::string_view line);
// The same for a program to which the command may lead back. A transfer to `own_name` then starts no
// second copy above the waiting one: it ends the command, and the result is true.
bool RunCommandUntilTransferTo(Machine& machine, std::string_view line, std::string_view own_name);

// Replaces this program by another of the suite; throws if that cannot be started.
[[noreturn]] void TransferToProgram(Machine& machine, std::string_view name);
// The same, and the next program gets the block and goes on with the printout.
[[noreturn]] void ChainToProgram(Machine& machine, std::string_view name, std::string_view block);

}  // namespace dravok
