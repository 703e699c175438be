// What every program that links the toolbox is given, and the order in which it starts.
#pragma once

#include <functional>
#include <string_view>

#include "platform/programs.h"
#include "platform/record.h"
#include "toolbox/paper.h"
#include "toolbox/screen_mode_file.h"
#include "toolbox/title_screen.h"

namespace dravok {

class Session {
 public:
  // Installs ErrorTrapHandler and reads the date and the letterhead.
  explicit Session(Machine& machine);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  Machine& Pc;
  Console& Screen;
  Paper Report;
  ScreenModeRecord Display;

  // Replaces the error handler, the printer's too.
  void OnError(const ErrorHandler& handler);

  // Runs a step that may fail: a save, a strict read, a calculation that may overflow. A RuntimeError
  // ends the step, goes to the error handler and gives false.
  bool Attempt(const std::function<void()>& step) const;

  // Opens a file of last values: the open and each read that fails are reported, and the rest goes on.
  RecordReader OpenDefaults(std::string_view path) const { return OpenRecord(path, OnError_); }

  void SetupPrinterCodes();
  void ReadScreenMode();
  void ShowTitle(const ProgramTitle& title);

  // Clears the screen and switches to the installation's mode; where that fails, text mode stays.
  void ClearToScreenMode();

 private:
  ErrorHandler OnError_;
};

// A file that cannot be written is reported, and the work goes on.
template <class Record>
void SaveOrReport(const Session& session, std::string_view path, void (*write)(RecordWriter&, const Record&),
                  const Record& record) {
  session.Attempt([&] { SaveRecord(path, [&](RecordWriter& out) { write(out, record); }); });
}

// The whole of a design program's main(): the start-up in its usual order, then the work.
int RunDesignProgram(const ProgramTitle& title, const std::function<void(Session&)>& work);

}  // namespace dravok
