// SCR-MODI: finds the best graphics mode and writes it to SCR-MODI.SYS.
#include "platform/programs.h"
#include "shell/scr-modi/mode_search.h"
#include "toolbox/screen_mode_file.h"

namespace dravok::scrmodi {
namespace {

void ShowScreenConfig(Console& console, const ScreenModeRecord& record) {
  console.Clear();
  console.Lines({"", "<Dravok>                       S C R - M O D I"});
  console.LineAt(8, 1, "             Ihre Konfiguration :");
  console.Rule("-", 48, 13);
  // The height comes first here, as in "480 / 640", while the file lists the width first.
  console.Line("             Monitor     :  {} {}/{}", record.ScreenModeText, record.Resolution.Height,
               record.Resolution.Width);
  console.Lines({"             Drucker     :  Epson / Nec", "             Laufwerk    :  aktuelles"});
  console.Rule("-", 48, 13);
}

void WriteScreenConfig(Console& console, int mode) {
  // One record feeds both the page and the file, so the two cannot differ.
  const ScreenModeRecord record = ScreenModeTable(mode);
  ShowScreenConfig(console, record);
  SaveRecord(ScreenModeFile,
             [&](RecordWriter& out) { WriteScreenModeRecord(out, record, ScreenModeForm::PlainNumbers); });
}

void ScreenAnalysisMain(Machine& machine) {
  Console& console = machine.Screen;
  // The search really switches the screen, and the mode that succeeded last stays in force until
  // the switch below.
  const std::optional<int> best_mode = DetectScreenMode([&](int mode) { return console.SwitchMode(mode); });
  // Without any working mode the program ends here, and an existing file keeps its contents.
  if (!best_mode) return;
  // The configuration page is text, so the mode left by the search is ended first.
  console.SwitchMode(ExitScreenMode);
  WriteScreenConfig(console, *best_mode);
}

}  // namespace
}  // namespace dravok::scrmodi

int main() {
  return dravok::RunProgram("scr-modi", dravok::scrmodi::ScreenAnalysisMain);
}
