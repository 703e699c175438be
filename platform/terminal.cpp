#include "platform/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "platform/descriptor.h"

namespace dravok::terminal {
namespace {

struct SharedWithSignals {
  termios Found{};
  termios SingleKeys{};
  volatile sig_atomic_t IsAcquired = 0;
  volatile sig_atomic_t HasWritten = 0;
  volatile sig_atomic_t Child = 0;
  // A byte in this pipe wakes a waiting program to redraw.
  std::array<int, 2> WakePipe{-1, -1};
};

SharedWithSignals state;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void Restore(std::string_view closing_sequence) {
  if (state.HasWritten != 0) WriteAll(STDOUT_FILENO, closing_sequence);
  state.HasWritten = 0;
  // TCSANOW: the other ways would throw away keys typed ahead.
  if (state.IsAcquired != 0) tcsetattr(STDIN_FILENO, TCSANOW, &state.Found);
}

void SetHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void RestoreAndRaise(int signal) {
  Restore("\x1B[0m\x1B[?25h\x1B[25;1H");
  SetHandler(signal, SIG_DFL);
  sigset_t only_this;
  sigemptyset(&only_this);
  sigaddset(&only_this, signal);
  sigprocmask(SIG_UNBLOCK, &only_this, nullptr);
  raise(signal);
}

void OnEnd(int signal) {
  if (state.Child != 0) {
    kill(state.Child, signal);
    waitpid(state.Child, nullptr, 0);
  }
  RestoreAndRaise(signal);
}

void OnRedraw(int /*signal*/) {
  const int saved_errno = errno;
  if (state.IsAcquired != 0) tcsetattr(STDIN_FILENO, TCSANOW, &state.SingleKeys);
  [[maybe_unused]] const ssize_t count = write(state.WakePipe[1], "", 1);
  errno = saved_errno;
}

void OnSuspend(int signal) {
  const int saved_errno = errno;
  RestoreAndRaise(signal);
  SetHandler(signal, OnSuspend);
  OnRedraw(signal);
  errno = saved_errno;
}

// The write that raised the signal fails and is reported. Unlike SIG_IGN, this is not inherited.
void OnFailedWrite(int /*signal*/) {}

// A signal that the caller ignores (nohup) or a sanitizer watches is left to them.
void Catch(int signal, void (*handler)(int)) {
  struct sigaction found {};
  sigaction(signal, nullptr, &found);
  if (found.sa_handler == SIG_DFL) SetHandler(signal, handler);
}

void CatchSignals() {
  if (state.WakePipe[0] >= 0 || pipe(state.WakePipe.data()) != 0) return;
  for (const int end : state.WakePipe) {
    fcntl(end, F_SETFD, FD_CLOEXEC);
    fcntl(end, F_SETFL, O_NONBLOCK);
  }
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGABRT,
                           SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
    Catch(signal, OnEnd);
  }
  Catch(SIGTSTP, OnSuspend);
  Catch(SIGCONT, OnRedraw);
  Catch(SIGWINCH, OnRedraw);
  Catch(SIGPIPE, OnFailedWrite);
  Catch(SIGXFSZ, OnFailedWrite);
}

Event WaitFor(short input_events, int milliseconds) {
  std::array<pollfd, 2> sources{{{STDIN_FILENO, input_events, 0}, {state.WakePipe[0], POLLIN, 0}}};
  int ready = 0;
  do {
    ready = poll(sources.data(), sources.size(), milliseconds);
  } while (ready < 0 && errno == EINTR);
  if (ready == 0) return Event::Timeout;
  std::array<char, 64> wakes{};
  const bool woken = sources[1].revents != 0 && read(state.WakePipe[0], wakes.data(), wakes.size()) > 0;
  return woken ? Event::NeedsRedraw : Event::Input;
}

}  // namespace

void Acquire() {
  CatchSignals();
  if (state.IsAcquired != 0 || tcgetattr(STDIN_FILENO, &state.Found) != 0) return;
  state.SingleKeys = state.Found;
  state.SingleKeys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  state.SingleKeys.c_iflag &= ~static_cast<tcflag_t>(IXON | ISTRIP);
  state.SingleKeys.c_cc[VMIN] = 1;
  state.SingleKeys.c_cc[VTIME] = 0;
  state.IsAcquired = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &state.SingleKeys);
}

void Release() {
  Restore("\x1B[0m");
  state.IsAcquired = 0;
}

void SetWaitedForChild(int process_id) {
  state.Child = process_id;
}

std::optional<Size> WindowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
    return std::nullopt;
  return Size{size.ws_row, size.ws_col};
}

void Write(std::string_view bytes) {
  if (bytes.empty()) return;
  state.HasWritten = 1;
  // If nobody reads the screen any more, the input ends too, and that ends the program.
  WriteAll(STDOUT_FILENO, bytes);
}

Event Wait(int milliseconds) {
  return WaitFor(POLLIN, milliseconds);
}

bool WaitForResize() {
  return WaitFor(0, Forever) == Event::NeedsRedraw;
}

std::optional<char> ReadByte(int milliseconds) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  while (true) {
    const int ready = poll(&input, 1, milliseconds);
    if (ready == 0) return std::nullopt;
    char byte = 0;
    const ssize_t count = ready > 0 ? read(STDIN_FILENO, &byte, 1) : -1;
    if (count == 1) return byte;
    if (count == 0 || (errno != EINTR && errno != EAGAIN)) return std::nullopt;
  }
}

}  // namespace dravok::terminal
