/*
 * Runs a program's body with a console and a printer, and starts other programs as children or in
 * this one's place. RunCommand splits a line into words and Execute chooses what to run; a batch
 * hands its lines back to RunCommand. What another process must know travels in environment
 * variables, with the chained data in an anonymous file whose descriptor is passed on. A child's
 * exit status is turned back into an exception here, and RunProgram turns such exceptions into its
 * own exit status.
 */
#include "platform/programs.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/descriptor.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "platform/text.h"

namespace dravok {
namespace {

constexpr std::chrono::seconds MessageTime{2};
// The descriptor of the anonymous file that ChainToProgram leaves.
constexpr const char* ChainVariable = "DRAVOK_CHAIN";
// The batches that this process and those waiting for it are running, one per line.
constexpr const char* BatchesVariable = "DRAVOK_BATCHES";
// The program that waits in RunCommandUntilTransferTo.
constexpr const char* WaitingVariable = "DRAVOK_WAITING";

// Travels to the waiting program: as an exception within a process, as an exit status between two.
struct TransferredBack {};
constexpr int ExitTransferredBack = 4;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

class ScopedVariable {
 public:
  // The initialisers run before the body, so the old value is read before setenv replaces it.
  ScopedVariable(const char* name, const std::string& value) : Name_(name), Before_(Variable(name)) {
    setenv(name, value.c_str(), 1);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  // A variable that was unset comes back as an empty one, which Variable reads the same way.
  ~ScopedVariable() { setenv(Name_, Before_.c_str(), 1); }

 private:
  const char* Name_;
  std::string Before_;
};

void ShowMessage(Console& console, std::string_view message) {
  console.SetColour(DefaultColour);
  console.Line();
  console.Line(message);
  console.Pause(MessageTime);
}

struct Inheritance {
  std::optional<std::string> Block;
  Printout Begun;
};

// The chain file holds the printout's name, the size of its bytes, each on a line, then the bytes and
// the block.
Inheritance TakeInheritance() {
  const std::string descriptor = Variable(ChainVariable);
  // Removed at once, so that programs started later do not take the descriptor number for theirs.
  unsetenv(ChainVariable);
  if (descriptor.empty()) return {};
  const Descriptor file(std::atoi(descriptor.c_str()));
  std::string all;
  // The offset came along with the descriptor and stands behind the last byte written, hence the
  // rewind.
  if (lseek(file.Number(), 0, SEEK_SET) != 0 || !ReadAll(file.Number(), all)) return {};

  const size_t name_end = all.find('\n');
  const size_t size_end = all.find('\n', name_end + 1);
  // This covers a missing first line end too: npos + 1 is 0, so the second search starts at the
  // front and finds nothing either.
  if (size_end == std::string::npos) return {};
  // A size larger than what is left is cut to it. For "p\n3\nabcXY", size_end is 3 and 5 bytes
  // follow; the size 3 gives the bytes "abc", and the block "XY" starts at 3 + 1 + 3 = 7.
  const size_t size =
      std::min<size_t>(std::strtoul(&all[name_end + 1], nullptr, 10), all.size() - size_end - 1);
  return {all.substr(size_end + 1 + size), {all.substr(0, name_end), all.substr(size_end + 1, size)}};
}

std::string WithoutExtension(const std::string& word) {
  const std::string lower = ToLower(word);
  return lower.ends_with(".exe") || lower.ends_with(".bat") ? word.substr(0, word.size() - 4) : word;
}

std::optional<std::string> FindExecutable(const std::string& path) {
  const std::string host_path = HostPath(path);
  std::error_code ignored;
  // The check for a regular file keeps out directories, which usually have the execute bit as
  // well.
  if (!std::filesystem::is_regular_file(host_path, ignored) || access(host_path.c_str(), X_OK) != 0) {
    return std::nullopt;
  }
  return host_path;
}

// Looks only in the directory of the running executable, whatever the current directory is. The
// name is put in lower case, so the suite's files must be named that way.
std::optional<std::string> FindSuiteProgram(const std::string& name) {
  if (!IsPlainName(name)) return std::nullopt;
  std::error_code ignored;
  return FindExecutable(std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() /
                        ToLower(name));
}

// A word with a path is tried only as it stands. A plain one is tried in the order of PATH, in
// each directory first as typed and then without its extension: "tool.exe", then "tool".
std::optional<std::string> FindOutsideProgram(const std::string& word) {
  if (!IsPlainName(word)) return FindExecutable(word);
  for (const std::string& directory : Split(Variable("PATH"), ':')) {
    for (const std::string& name : {word, WithoutExtension(word)}) {
      if (auto found = FindExecutable(std::filesystem::path(directory) / name)) return found;
    }
  }
  return std::nullopt;
}

// The pointers lead into the strings of `words`, which must therefore outlive the result and stay
// unchanged. The closing null is what execv needs to find the end.
std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  return arguments;
}

RuntimeError CannotStart(std::string_view name) {
  return {Fault::FileNotFound, "Befehl oder Dateiname nicht gefunden: " + std::string(name)};
}

// Returns the wait status.
int RunChild(Machine& machine, const std::string& path, std::vector<std::string> words) {
  // The printout is written and the terminal given back before the child starts, as the child may
  // use both the files and the screen.
  machine.Port.Flush();
  machine.Screen.Release();
  // The child gets the full path as its first argument; the word as typed is kept for the error
  // message.
  const std::string name = std::exchange(words.front(), path);
  const std::optional<int> status = terminal::RunChild(ArgumentVector(words).data());
  // Resumed before the throw, so that the caller can show the error on the screen.
  machine.Screen.Resume();
  if (!status) throw CannotStart(name);
  return *status;
}

void RunBatch(Machine& machine, const std::string& path) {  // NOLINT(misc-no-recursion): batches nest
  std::error_code ignored;
  // The canonical path is the same however the batch was spelled, so a detour through another
  // directory does not hide a repeated call.
  const std::string identity = std::filesystem::weakly_canonical(HostPath(path), ignored).string() + '\n';
  const std::string running = Variable(BatchesVariable);
  // The line ends on both sides make only whole entries match. Without the leading one, "/b.bat"
  // would be found in "/a/b.bat".
  if (Contains('\n' + running, '\n' + identity)) {
    throw RuntimeError(Fault::IllegalValue, "Stapeldatei " + path + " ruft sich selbst auf: abgebrochen.");
  }
  // Children inherit the variable, so a batch that comes back to itself through another program is
  // noticed too.
  const ScopedVariable mark(BatchesVariable, running + identity);
  for (const std::string& line : Split(ReadTextFile(path), '\n')) RunCommand(machine, line);
}

// The order decides which of several namesakes runs: the built-in, then a program of the suite,
// then a batch, then PATH.
void Execute(Machine& machine, const std::vector<std::string>& words) {  // NOLINT(misc-no-recursion)
  const std::string name = WithoutExtension(words.front());
  if (EqualsIgnoringCase(name, "type")) {
    for (const std::string& line : Split(ReadTextFile(words.size() > 1 ? words[1] : ""), '\n')) {
      machine.Screen.Line(line);
    }
  } else if (const auto program = FindSuiteProgram(name)) {
    const int status = RunChild(machine, *program, words);
    // When the input ends for the child, it has ended for this program as well. Apart from this
    // and the transfer back, the child's status is ignored.
    if (WIFEXITED(status) && WEXITSTATUS(status) == ExitInputEnded) throw InputEnded();
    if (WIFEXITED(status) && WEXITSTATUS(status) == ExitTransferredBack) throw TransferredBack();
  } else if (FileExists(name + ".bat")) {
    RunBatch(machine, name + ".bat");
  } else if (const auto outside = FindOutsideProgram(words.front())) {
    // An outside program would not pass the exit status on.
    const ScopedVariable nobody(WaitingVariable, "");
    RunChild(machine, *outside, words);
  } else {
    throw CannotStart(words.front());
  }
}

// Nothing if the body ran to its end.
std::optional<std::string> FailureOf(const std::function<void()>& body) {
  // bad_alloc comes before std::exception, its base, or its own message would be lost.
  // TransferredBack is no std::exception and passes through to RunProgram.
  try {
    body();
    return std::nullopt;
  } catch (const RuntimeError& error) {
    return error.what();
  } catch (const std::bad_alloc&) {
    return "Der Arbeitsspeicher reicht nicht aus.";
  } catch (const std::exception& error) {
    return std::string("Interner Fehler: ") + error.what();
  }
}

}  // namespace

int RunProgram(std::string_view name, const std::function<void(Machine&)>& body) {
  Inheritance inherited = TakeInheritance();
  Printer port(name, std::move(inherited.Begun));
  // The console's callback refers to the port, so the port is made first and destroyed last.
  Console console([&] { port.Flush(); });
  Machine machine{console, port, std::move(inherited.Block)};
  try {
    std::optional<std::string> failure = FailureOf([&] { body(machine); });
    // The body may have left a handler that swallows errors; with the throwing one, a failure of
    // the last flush counts.
    port.OnError(ThrowError);
    // The flush also runs after a failed body, so that what was printed is kept. Of two failures
    // the body's is the one shown.
    if (auto last_sheets = FailureOf([&] { port.Flush(); }); !failure) failure = std::move(last_sheets);
    if (failure) {
      console.HideSoftKeys();
      console.ShowNotice("");
      ShowMessage(console, "Programm abgebrochen. " + *failure);
    }
    console.Release();
    return failure ? ExitFailed : 0;
  } catch (const InputEnded&) {
    return ExitInputEnded;
  } catch (const TransferredBack&) {
    return ExitTransferredBack;
  }
}

void RunCommand(Machine& machine, std::string_view line) {  // NOLINT(misc-no-recursion)
  std::vector<std::string> words = Split(Trim(line), ' ');
  // Several blanks in a row leave empty words: "a  b" splits into "a", "" and "b".
  std::erase(words, "");
  if (words.empty()) return;
  try {
    Execute(machine, words);
  } catch (const RuntimeError& error) {
    ShowMessage(machine.Screen, error.what());
  }
}

// A child that is told to transfer to `own_name` finds it in the variable, throws TransferredBack
// and exits with that status. Execute here turns the status into the same exception, which passes
// RunCommand's handler and ends in true.
bool RunCommandUntilTransferTo(Machine& machine, std::string_view line, std::string_view own_name) {
  const ScopedVariable mark(WaitingVariable, std::string(own_name));
  try {
    RunCommand(machine, line);
    return false;
  } catch (const TransferredBack&) {
    return true;
  }
}

void TransferToProgram(Machine& machine, std::string_view name) {
  const std::optional<std::string> program = FindSuiteProgram(std::string(name));
  if (!program) throw CannotStart(name);
  machine.Port.Flush();
  machine.Screen.Release();
  // This comes after the flush and the release because RunProgram's handler for the exception does
  // neither.
  if (EqualsIgnoringCase(name, Variable(WaitingVariable))) throw TransferredBack();
  std::vector<std::string> words{*program};
  execv(program->c_str(), ArgumentVector(words).data());
  // Reached only if execv failed, as it does not return otherwise; the screen is taken back for
  // the error.
  machine.Screen.Resume();
  throw CannotStart(name);
}

void ChainToProgram(Machine& machine, std::string_view name, std::string_view block) {
  // A successful execv runs no destructors, so the file stays open for the next program. If the
  // transfer fails, it is closed here and disappears.
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), std::fclose);
  const Printout& printout = machine.Port.SoFar();
  const std::string head = printout.Name + '\n' + std::to_string(printout.Bytes.size()) + '\n';
  const int descriptor = file ? fileno(file.get()) : -1;
  // Writes go straight to the descriptor, because execv would lose whatever the FILE still
  // buffered. Without a file the descriptor is -1, and the same error is thrown.
  if (!WriteAll(descriptor, head) || !WriteAll(descriptor, printout.Bytes) || !WriteAll(descriptor, block)) {
    throw RuntimeError(Fault::DiskFull, "Die Daten für " + std::string(name) + " sind nicht speicherbar.");
  }
  const ScopedVariable mark(ChainVariable, std::to_string(descriptor));
  TransferToProgram(machine, name);
}

}  // namespace dravok
