#pragma once

#include <string>
#include <string_view>

#include "tests/harness/workplace.h"

namespace dravok {

// For a shell's command line.
std::string QuotedProgramPath(std::string_view program);

// A program on a pseudo terminal, for what only shows there: signals, window sizes, terminal settings.
class TerminalRun {
 public:
  TerminalRun(const Workplace& place, std::string_view program, int rows = 25, int columns = 80);
  TerminalRun(const TerminalRun&) = delete;
  TerminalRun& operator=(const TerminalRun&) = delete;
  ~TerminalRun();

  void Type(std::string_view keys) const;
  // Reads on until the screen shows the text.
  testing::AssertionResult Shows(std::string_view text);
  const Frame& Screen() { return Terminal_.Feed(""); }

  // Wipes the window, as a resize may, and tells the program.
  void Resize(int rows, int columns);
  void Signal(int signal) const;
  void HangUp();
  // The exit status, or 128 and the number of the signal.
  int Finish();

  bool SettingsAreAsFound() const { return Settings() == FoundSettings_; }

 private:
  bool ReadOutput(int milliseconds);
  std::string Settings() const;

  VirtualTerminal Terminal_;
  int Master_;
  int Slave_ = -1;
  int Child_ = 0;
  std::string FoundSettings_;
};

}  // namespace dravok
