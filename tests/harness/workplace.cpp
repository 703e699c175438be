#include "tests/harness/workplace.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/code_page.h"
#include "platform/descriptor.h"
#include "platform/files.h"
#include "platform/sheets.h"

namespace dravok {
namespace {

namespace fs = std::filesystem;

constexpr unsigned TimeLimitSeconds = 120;
constexpr rlim_t OutputLimitBytes = rlim_t{256} << 20;

class AnonymousFile {
 public:
  explicit AnonymousFile(std::string_view bytes = "") {
    WriteAll(Number(), bytes);
    lseek(Number(), 0, SEEK_SET);
  }

  int Number() const { return fileno(File_.get()); }

  std::string Bytes() const {
    std::string bytes;
    lseek(Number(), 0, SEEK_SET);
    ReadAll(Number(), bytes);
    return bytes;
  }

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> File_{std::tmpfile(), std::fclose};
};

// Every update of the terminal ends by showing the cursor.
void Replay(std::string_view output, Outcome& outcome) {
  const std::string_view end_of_update = "\x1B[?25h";
  VirtualTerminal terminal;
  for (size_t end = output.find(end_of_update); end != std::string_view::npos;
       end = output.find(end_of_update)) {
    outcome.Screens.push_back(terminal.Feed(output.substr(0, end + end_of_update.size())));
    output.remove_prefix(end + end_of_update.size());
  }
  outcome.Screen = terminal.Feed(output);
}

const Frame* LastScreenWith(const Outcome& outcome, std::string_view text) {
  for (auto frame = outcome.Screens.rbegin(); frame != outcome.Screens.rend(); ++frame) {
    if (Contains(frame->Text(), text)) return &*frame;
  }
  return nullptr;
}

}  // namespace

std::string PrinterBytes(std::string_view text) {
  std::string bytes;
  for (const char byte : ToCodePage(text)) bytes += byte == '\n' ? "\r\n" : std::string(1, byte);
  return bytes;
}

testing::AssertionResult Outcome::Saw(std::string_view text) const {
  if (const Frame* frame = LastScreenWith(*this, text))
    return testing::AssertionSuccess() << '\n' << frame->Text();
  return testing::AssertionFailure() << "no screen showed \"" << text << "\"; the last one:\n"
                                     << Screen.Text();
}

Frame Outcome::ScreenWith(std::string_view text) const {
  if (const Frame* frame = LastScreenWith(*this, text)) return *frame;
  ADD_FAILURE() << Saw(text).message();
  return Screen;
}

std::vector<std::string> Outcome::Pages() const {
  std::vector<std::string> pages;
  for (const Sheet& sheet : LayOutSheets(Printed)) {
    std::string& page = pages.emplace_back();
    int line = 0;
    for (const TextRun& run : sheet) {
      for (; line < run.Line; ++line) page += '\n';
      page += FromCodePage(run.Bytes);
    }
    page += '\n';
  }
  return pages;
}

std::string Outcome::PrintedText() const {
  std::string text;
  for (const std::string& page : Pages()) text += page;
  return text;
}

Workplace::Workplace() {
  std::string name = fs::temp_directory_path() / "dravok-test-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw FileError(name, errno);
  Root_ = name;
  fs::copy(DRAVOK_INSTALLATION, Root_ / "work");
}

Workplace::~Workplace() {
  std::error_code ignored;
  fs::remove_all(Root_, ignored);
}

int Workplace::Start(std::string_view program, int input, int output, int errors) const {
  const fs::path executable = fs::path(DRAVOK_BIN) / program;
  const fs::path directory = Path();
  const pid_t child = fork();
  if (child != 0) return child;

  setsid();
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(errors, STDERR_FILENO);
  ioctl(STDIN_FILENO, TIOCSCTTY, 0);
  for (const int signal : {SIGINT, SIGHUP, SIGTSTP}) std::signal(signal, SIG_DFL);
  clearenv();
  for (const auto& [name, value] : Environment) setenv(name.c_str(), value.c_str(), 1);
  const rlimit file_size{OutputLimitBytes, OutputLimitBytes};
  setrlimit(RLIMIT_FSIZE, &file_size);
  alarm(TimeLimitSeconds);
  if (chdir(directory.c_str()) == 0) execl(executable.c_str(), executable.c_str(), nullptr);
  std::perror(executable.c_str());
  _exit(127);
}

int WaitForExit(int process_id) {
  int status = 0;
  waitpid(process_id, &status, 0);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

Outcome Workplace::Run(std::string_view program, std::string_view keys) const {
  const std::vector<fs::path> earlier = Printouts();
  const AnonymousFile input(keys);
  const AnonymousFile output;
  const AnonymousFile errors;

  Outcome outcome;
  outcome.ExitStatus = WaitForExit(Start(program, input.Number(), output.Number(), errors.Number()));
  outcome.StandardError = errors.Bytes();
  EXPECT_EQ(outcome.StandardError, "") << program;
  if (outcome.ExitStatus == 128 + SIGALRM) {
    ADD_FAILURE() << program << " hangs";
    return outcome;
  }
  EXPECT_LT(outcome.ExitStatus, 128) << program << " died of a signal";
  Replay(output.Bytes(), outcome);
  for (const fs::path& printout : Printouts()) {
    if (std::ranges::find(earlier, printout) == earlier.end())
      outcome.Printed += dravok::ReadBytes(printout.string());
  }
  return outcome;
}

std::string Workplace::Read(std::string_view name) const {
  return ReadTextFile(Path(name).string());
}

void Workplace::Write(std::string_view name, std::string_view text) const {
  WriteBytes(name, PrinterBytes(text));
}

std::string Workplace::ReadBytes(std::string_view name) const {
  return dravok::ReadBytes(Path(name).string());
}

void Workplace::WriteBytes(std::string_view name, std::string_view bytes) const {
  fs::create_directories(Path(name).parent_path());
  dravok::WriteBytes(Path(name).string(), bytes);
}

void Workplace::WriteScript(std::string_view name, std::string_view commands) const {
  WriteBytes(name, "#!/bin/sh\n" + std::string(commands) + '\n');
  fs::permissions(Path(name), fs::perms::owner_all);
}

bool Workplace::Has(std::string_view name) const {
  return fs::exists(Path(name));
}

void Workplace::Remove(std::string_view name) const {
  fs::remove_all(Path(name));
}

void Workplace::Block(std::string_view name) const {
  Remove(name);
  fs::create_directories(Path(name));
}

fs::path Workplace::Path(std::string_view name) const {
  return HostPath((Root_ / "work" / name).string());
}

std::string Workplace::PdfText() const {
  const std::vector<fs::path> printouts = Printouts();
  if (printouts.empty()) return {};
  const std::string pdf = fs::path(printouts.back()).replace_extension(".pdf");
  const AnonymousFile text;
  const pid_t child = fork();
  if (child == 0) {
    dup2(text.Number(), STDOUT_FILENO);
    execlp("pdftotext", "pdftotext", "-layout", pdf.c_str(), "-", nullptr);
    _exit(127);
  }
  EXPECT_EQ(WaitForExit(child), 0) << "pdftotext";
  return text.Bytes();
}

bool Workplace::HasStrayFiles() const {
  return std::distance(fs::directory_iterator(Root_), fs::directory_iterator()) > 1;
}

std::vector<fs::path> Workplace::Printouts() const {
  std::vector<fs::path> printouts;
  std::error_code no_directory;
  for (const fs::directory_entry& entry : fs::directory_iterator(Path("ausdruck"), no_directory)) {
    if (entry.path().extension() == ".prn") printouts.push_back(entry.path());
  }
  std::ranges::sort(printouts);
  return printouts;
}

}  // namespace dravok
