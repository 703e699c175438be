/*
 * Gives a design program its screen, printer and settings, and runs the start-up before the
 * program's own work. Errors of steps, of default files and of the printer all reach one handler,
 * which can be replaced while the program runs. The screen mode is read before the title page, so
 * that the title already has the installation's colours.
 */
#include "toolbox/session.h"

#include "platform/date.h"
#include "platform/files.h"
#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok {
namespace {

constexpr std::string_view LetterheadFile = "briefkopf.txt";

LetterheadLines ReadLetterhead() {
  // A missing letterhead is no error; the header then has two blank lines of text.
  if (!FileExists(LetterheadFile)) return {};
  std::vector<std::string> lines = Split(ReadTextFile(LetterheadFile), '\n');
  // A shorter file gets empty lines, and a longer one loses the rest.
  lines.resize(2);
  return {Left(lines[0], LetterheadWidth), Left(lines[1], LetterheadWidth)};
}

}  // namespace

Session::Session(Machine& machine) : Pc(machine), Screen(machine.Screen), Report(machine.Port) {
  // This must come before the first Attempt, which hands its errors to the handler.
  OnError([this](const RuntimeError& error) { ErrorTrapHandler(Screen, error); });
  Report.Heading.DateText = DateText(Today());
  Attempt([&] { Report.Heading.Letterhead = ReadLetterhead(); });
}

Session::~Session() {
  // The port belongs to the machine, and the handler set above refers to this session, so it must
  // not stay there.
  Pc.Port.OnError(ThrowError);
}

void Session::OnError(const ErrorHandler& handler) {
  OnError_ = handler;
  Pc.Port.OnError(handler);
}

bool Session::Attempt(const std::function<void()>& step) const {
  try {
    step();
    // Only a RuntimeError turns into false; other exceptions pass through to the caller.
    return true;
  } catch (const RuntimeError& error) {
    OnError_(error);
    return false;
  }
}

void Session::SetupPrinterCodes() {
  float type = 0;
  OpenDefaults(PrinterTypeFile).Read(type);
  Report.Codes = {PrinterTypeOf(type)};
}

void Session::ReadScreenMode() {
  RecordReader in = OpenDefaults(ScreenModeFile);
  Display = ReadScreenModeRecord(in);
  if (Display.SwitchesColours()) Screen.SetRoleColours(Display.Colours);
}

void Session::ShowTitle(const ProgramTitle& title) {
  Screen.Clear();
  WriteTitleScreen(Screen, title);
  WaitForKey(Screen);
  Screen.Clear();
}

void Session::ClearToScreenMode() {
  Screen.Clear();
  Screen.SwitchMode(Display.ScreenMode);
}

int RunDesignProgram(const ProgramTitle& title, const std::function<void(Session&)>& work) {
  return RunProgram(ToLower(title.Name), [&](Machine& machine) {
    Session session(machine);
    session.SetupPrinterCodes();
    session.ReadScreenMode();
    session.ShowTitle(title);
    work(session);
  });
}

}  // namespace dravok
