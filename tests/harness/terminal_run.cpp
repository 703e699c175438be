#include "tests/harness/terminal_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/descriptor.h"

namespace dravok {

std::string QuotedProgramPath(std::string_view program) {
  return "'" DRAVOK_BIN "/" + std::string(program) + "'";
}

TerminalRun::TerminalRun(const Workplace& place, std::string_view program, int rows, int columns)
    : Master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  grantpt(Master_);
  unlockpt(Master_);
  Slave_ = open(ptsname(Master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
  FoundSettings_ = Settings();
  Resize(rows, columns);
  Child_ = place.Start(program, Slave_, Slave_, STDERR_FILENO);
}

TerminalRun::~TerminalRun() {
  if (Child_ != 0) {
    Signal(SIGTERM);
    Finish();
  }
  HangUp();
  close(Slave_);
}

void TerminalRun::Type(std::string_view keys) const {
  WriteAll(Master_, keys);
}

testing::AssertionResult TerminalRun::Shows(std::string_view text) {
  while (!Contains(Screen().Text(), text)) {
    if (!ReadOutput(30000))
      return testing::AssertionFailure() << "no \"" << text << "\" on\n" << Screen().Text();
  }
  return testing::AssertionSuccess();
}

void TerminalRun::Resize(int rows, int columns) {
  Terminal_.Feed("\x1B[H\x1B[2J");
  Terminal_.Resize(rows, columns);
  const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  ioctl(Master_, TIOCSWINSZ, &size);
}

void TerminalRun::Signal(int signal) const {
  kill(Child_, signal);
}

void TerminalRun::HangUp() {
  if (Master_ >= 0) close(std::exchange(Master_, -1));
}

int TerminalRun::Finish() {
  const int status = WaitForExit(std::exchange(Child_, 0));
  while (ReadOutput(0)) {
  }
  return status;
}

bool TerminalRun::ReadOutput(int milliseconds) {
  pollfd output{Master_, POLLIN, 0};
  if (poll(&output, 1, milliseconds) <= 0) return false;
  std::array<char, 65536> buffer{};
  const ssize_t count = read(Master_, buffer.data(), buffer.size());
  if (count > 0) Terminal_.Feed({buffer.data(), static_cast<size_t>(count)});
  return count > 0;
}

std::string TerminalRun::Settings() const {
  termios settings{};
  tcgetattr(Slave_, &settings);
  return testing::PrintToString(std::tuple(settings.c_iflag, settings.c_oflag, settings.c_lflag,
                                           settings.c_cc[VMIN], settings.c_cc[VTIME]));
}

}  // namespace dravok
