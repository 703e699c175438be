#include "platform/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/descriptor.h"

namespace dravok::terminal {
namespace {

// The descriptors and inodes of the put-back pipe, which all programs of one start share.
constexpr const char* PutBackVariable = "DRAVOK_PUT_BACK";

using Pipe = std::array<int, 2>;

struct SharedWithSignals {
  termios Found{};
  termios SingleKeys{};
  volatile sig_atomic_t IsTerminal = 0;
  volatile sig_atomic_t IsAcquired = 0;
  volatile sig_atomic_t NeedsRestoring = 0;
  volatile sig_atomic_t HasWritten = 0;
  volatile sig_atomic_t Child = 0;
  volatile sig_atomic_t StopsWithChild = 0;
  // A byte in this pipe wakes a waiting program to redraw.
  Pipe WakePipe{-1, -1};
  Pipe PutBackPipe{-1, -1};
};

SharedWithSignals state;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

sigset_t SetOf(std::initializer_list<int> signals) {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : signals) sigaddset(&set, signal);
  return set;
}

// Returns the mask that held before.
sigset_t ChangeMask(int how, const sigset_t& signals) {
  sigset_t before;
  sigprocmask(how, &signals, &before);
  return before;
}

// A job in the background is stopped here until it gets the terminal.
void WaitForForeground() {
  tcdrain(STDIN_FILENO);
}

void SwitchToSingleKeys() {
  WaitForForeground();
  state.NeedsRestoring = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &state.SingleKeys);
}

void Restore(std::string_view closing_sequence) {
  // A script around the suite stops before we do, and the user's shell may have the terminal already.
  const sigset_t mask = ChangeMask(SIG_BLOCK, SetOf({SIGTTOU}));
  if (state.HasWritten != 0) WriteAll(STDOUT_FILENO, closing_sequence);
  state.HasWritten = 0;
  // TCSANOW: the other ways would throw away keys typed ahead.
  if (state.NeedsRestoring != 0) tcsetattr(STDIN_FILENO, TCSANOW, &state.Found);
  state.NeedsRestoring = 0;
  ChangeMask(SIG_SETMASK, mask);
}

// A child that was killed, or an outside program, may have left its own settings.
void NoteChildEnded() {
  state.Child = 0;
  state.StopsWithChild = 0;
  if (state.IsTerminal != 0 && tcgetpgrp(STDIN_FILENO) == getpgrp()) state.NeedsRestoring = 1;
}

void SetHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  // The SIGCONT that comes with the killing of a stopped job must not take the terminal again.
  action.sa_mask = SetOf({SIGCONT, SIGWINCH});
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void RestoreAndRaise(int signal) {
  Restore("\x1B[0m\x1B[?25h\x1B[25;1H");
  SetHandler(signal, SIG_DFL);
  ChangeMask(SIG_UNBLOCK, SetOf({signal}));
  raise(signal);
}

void OnEnd(int signal) {
  if (state.Child != 0) {
    kill(state.Child, signal);
    kill(state.Child, SIGCONT);
    waitpid(state.Child, nullptr, 0);
    NoteChildEnded();
  }
  RestoreAndRaise(signal);
}

void OnRedraw(int /*signal*/) {
  const int saved_errno = errno;
  if (state.IsAcquired != 0) SwitchToSingleKeys();
  [[maybe_unused]] const ssize_t count = write(state.WakePipe[1], "", 1);
  errno = saved_errno;
}

void OnSuspend(int signal) {
  // WaitForChild stops this process once the child has given the terminal back.
  state.StopsWithChild = state.Child != 0 ? 1 : 0;
  if (state.StopsWithChild != 0) return;
  const int saved_errno = errno;
  RestoreAndRaise(signal);
  SetHandler(signal, OnSuspend);
  // Where no shell could resume us, the system skips the stop and no SIGCONT comes.
  raise(SIGCONT);
  errno = saved_errno;
}

int WaitForChild(pid_t child) {
  while (true) {
    int status = 0;
    if (waitpid(child, &status, WUNTRACED) < 0 && errno == EINTR) continue;
    if (!WIFSTOPPED(status)) return status;
    if (state.StopsWithChild == 0 && WSTOPSIG(status) != SIGTSTP) continue;
    state.StopsWithChild = 0;
    // Not SIGTSTP: its handler has to stay in place for a Ctrl-Z right after the resumption.
    raise(SIGSTOP);
  }
}

// The write that raised the signal fails and is reported. Unlike SIG_IGN, this is not inherited.
void OnFailedWrite(int /*signal*/) {}

// A signal that the caller ignores (nohup) or a sanitizer watches is left to them.
void Catch(int signal, void (*handler)(int)) {
  struct sigaction found {};
  sigaction(signal, nullptr, &found);
  if (found.sa_handler == SIG_DFL) SetHandler(signal, handler);
}

Pipe OpenPipe() {
  Pipe ends{-1, -1};
  if (pipe(ends.data()) != 0) return ends;
  for (const int end : ends) fcntl(end, F_SETFL, O_NONBLOCK);
  return ends;
}

void CatchSignals() {
  state.WakePipe = OpenPipe();
  for (const int end : state.WakePipe) fcntl(end, F_SETFD, FD_CLOEXEC);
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

std::string Identity(Pipe ends) {
  std::string text = std::to_string(ends[0]) + ' ' + std::to_string(ends[1]);
  for (const int end : ends) {
    struct stat status {};
    if (fstat(end, &status) == 0) text += ' ' + std::to_string(status.st_ino);
  }
  return text;
}

// An outside program in between may have closed the descriptors, or used their numbers anew.
Pipe SharedPutBackPipe() {
  Pipe ends{-1, -1};
  const char* inherited = std::getenv(PutBackVariable);
  if (inherited != nullptr && std::sscanf(inherited, "%9d %9d", ends.data(), &ends[1]) == 2 &&
      Identity(ends) == inherited) {
    return ends;
  }
  ends = OpenPipe();
  setenv(PutBackVariable, Identity(ends).c_str(), 1);
  return ends;
}

// Or the next file that is opened would become the keyboard or the screen.
void FillClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDWR);
  }
}

void SetUp() {
  FillClosedStandardStreams();
  state.PutBackPipe = SharedPutBackPipe();
  CatchSignals();
  WaitForForeground();
  if (tcgetattr(STDIN_FILENO, &state.Found) != 0) return;
  state.SingleKeys = state.Found;
  state.SingleKeys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  state.SingleKeys.c_iflag &= ~static_cast<tcflag_t>(IXON | ISTRIP);
  state.SingleKeys.c_cc[VMIN] = 1;
  state.SingleKeys.c_cc[VTIME] = 0;
  state.IsTerminal = 1;
}

Event WaitFor(pollfd first, pollfd second, int milliseconds) {
  std::array<pollfd, 3> sources{{{state.WakePipe[0], POLLIN, 0}, first, second}};
  int ready = 0;
  do {
    ready = poll(sources.data(), sources.size(), milliseconds);
  } while (ready < 0 && errno == EINTR);
  if (ready == 0) return Event::Timeout;
  std::array<char, 64> wakes{};
  const bool woken = sources[0].revents != 0 && read(state.WakePipe[0], wakes.data(), wakes.size()) > 0;
  return woken ? Event::NeedsRedraw : Event::Input;
}

}  // namespace

void Acquire() {
  if (state.WakePipe[0] < 0) SetUp();
  if (state.IsTerminal == 0) return;
  state.IsAcquired = 1;
  SwitchToSingleKeys();
}

void Release() {
  state.IsAcquired = 0;
  Restore("\x1B[0m");
}

std::optional<int> RunChild(char* const* arguments) {
  // No handler may run between the child's start and our knowing of it.
  sigset_t all;
  sigfillset(&all);
  const sigset_t mask = ChangeMask(SIG_BLOCK, all);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &mask);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  pid_t child = 0;
  const bool started = posix_spawn(&child, arguments[0], nullptr, &attributes, arguments, environ) == 0;
  posix_spawnattr_destroy(&attributes);
  if (started) state.Child = child;
  ChangeMask(SIG_SETMASK, mask);
  if (!started) return std::nullopt;

  const int status = WaitForChild(child);
  NoteChildEnded();
  return status;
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
  return WaitFor({STDIN_FILENO, POLLIN, 0}, {state.PutBackPipe[0], POLLIN, 0}, milliseconds);
}

bool WaitForResize() {
  return WaitFor({STDOUT_FILENO, 0, 0}, {-1, 0, 0}, Forever) == Event::NeedsRedraw;
}

std::optional<char> ReadByte(int milliseconds) {
  if (char byte = 0; read(state.PutBackPipe[0], &byte, 1) == 1) return byte;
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

void PutBack(char byte) {
  // A file takes it back itself, so that programs outside the suite find it too.
  if (state.IsTerminal == 0 && lseek(STDIN_FILENO, -1, SEEK_CUR) >= 0) return;
  WriteAll(state.PutBackPipe[1], {&byte, 1});
}

}  // namespace dravok::terminal
