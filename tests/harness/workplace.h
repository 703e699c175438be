// Runs the real executables in a fresh working directory: keys in; screens, printout and files out.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "tests/harness/frame.h"

namespace dravok {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

inline const std::string InputErrorText = "A C H T U N G  !      Fehler  ,  RETURN drücken ...";
inline const std::string ErrorReportText = "A C H T U N G  ! Fehler ";

// A text with '\n' as the printer gets it: code page 437 and CR LF.
std::string PrinterBytes(std::string_view text);

struct Outcome {
  // 3 if the program still waited when the keys ran out; 128 and the number for a signal.
  int ExitStatus = -1;
  std::string StandardError;
  // One for each wait at which the screen had changed.
  std::vector<Frame> Screens;
  Frame Screen;         // as the program left it
  std::string Printed;  // the printer's bytes

  testing::AssertionResult Saw(std::string_view text) const;
  // The last screen that showed the text; the test fails if none did.
  Frame ScreenWith(std::string_view text) const;

  // The sheets as text, without codes and left margins, and all of them as one.
  std::vector<std::string> Pages() const;
  std::string PrintedText() const;
};

// Starts as a copy of installation/ and is removed with the object.
class Workplace {
 public:
  Workplace();
  Workplace(const Workplace&) = delete;
  Workplace& operator=(const Workplace&) = delete;
  ~Workplace();

  // Return is '\r'. The test fails if the program hangs, dies of a signal or writes to standard error.
  Outcome Run(std::string_view program, std::string_view keys) const;

  // Texts are UTF-8 with '\n' here and code page 437 with CR LF on disk. Names match in any case.
  std::string Read(std::string_view name) const;
  void Write(std::string_view name, std::string_view text) const;
  std::string ReadBytes(std::string_view name) const;
  void WriteBytes(std::string_view name, std::string_view bytes) const;
  // An executable for /bin/sh, to stand in for an outside program.
  void WriteScript(std::string_view name, std::string_view commands) const;
  bool Has(std::string_view name) const;
  void Remove(std::string_view name) const;
  // Puts a directory in the file's place, so that even root can neither read nor write it.
  void Block(std::string_view name) const;
  std::filesystem::path Path(std::string_view name = "") const;

  // What pdftotext finds in the newest printout.
  std::string PdfText() const;
  // Whether anything was written beside the working directory.
  bool HasStrayFiles() const;

  std::map<std::string, std::string> Environment{{"PATH", "/usr/bin:/bin"}, {"TERM", "xterm"}};

  // Starts a program on these three descriptors, with a time limit, and returns its process id.
  int Start(std::string_view program, int input, int output, int errors) const;

 private:
  std::vector<std::filesystem::path> Printouts() const;

  std::filesystem::path Root_;
};

// The exit status, or 128 and the number of the signal.
int WaitForExit(int process_id);

}  // namespace dravok
