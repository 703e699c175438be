// The host's terminal on standard input and output, either of which may be a pipe or a file. There is
// one per process, and signal handlers must reach it, hence functions and not a class.
#pragma once

#include <optional>
#include <string_view>

namespace dravok::terminal {

inline constexpr int Forever = -1;

// Switches to single keys without echo, until Release or a signal.
void Acquire();
void Release();

// Lends the released terminal to a program and returns its wait status; nothing if it cannot be started.
// A signal that ends this process ends that program first, and Ctrl-Z stops it first.
std::optional<int> RunChild(char* const* arguments);

struct Size {
  int Rows = 0;
  int Columns = 0;
};

// Nothing if the output is no terminal or does not tell.
std::optional<Size> WindowSize();

void Write(std::string_view bytes);

enum class Event { Input, Timeout, NeedsRedraw };

// Sleeps until there is input (or its end), the time is over, or the window was resized or resumed.
Event Wait(int milliseconds);
// Leaves input where it is. False if the terminal has gone.
bool WaitForResize();

// One byte and no more, so that keys typed ahead stay for the next program. Nothing after the time
// is over or at the end of input.
std::optional<char> ReadByte(int milliseconds);
// The byte just read is the next one again, for whichever program of the suite reads on.
void PutBack(char byte);

}  // namespace dravok::terminal
