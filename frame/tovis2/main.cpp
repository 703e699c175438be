// TOVIS2: the start of the plane-frame analysis. It asks for the working drive and hands over to T2MODUL1.
#include "frame/common/frame_common.h"
#include "frame/common/menus.h"
#include "frame/common/prompts.h"
#include "frame/tovis2/start_screen.h"
#include "platform/date.h"
#include "platform/text.h"
#include "toolbox/project_file_dialog.h"
#include "toolbox/title_screen.h"

namespace dravok::tovis2 {
namespace {

using namespace frame;

constexpr ProgramTitle Title{.Name = "TOVIS2",
                             .Release = "3.21",
                             .ReleaseDate = "1.92",
                             .Description = "Allgemeine Ebene Stabtragwerke Theorie I./II.Ordnung",
                             .NameIndent = 25,
                             .EmptyLinesBelowBrand = 4};
constexpr int SetupRow = 8;

std::string AskWorkPath(Console& console) {
  while (true) {
    console.Clear();
    console.Locate(SetupRow);
    WriteDriveHelp(console, R"(C:\DV-T2\PROJ1\)");
    std::string path = CompleteDrive(console.AskText("             Wahlbuchstabe (A:/B:/C:)  =  "));
    // An empty path marks an answer that CompleteDrive did not accept; the screen is then built
    // anew and the question asked again.
    if (!path.empty()) return path;
    FrameWrongInput(console);
  }
}

// Gives the working path.
std::string TovisSetup(Console& console, const std::string& monitor) {
  SetupChoice choice{.Monitor = monitor, .Printer = "NEC / EPSON"};
  // A setup that is not confirmed asks for the working path again, while monitor and printer keep
  // the values set above.
  do {
    choice.WorkPath = AskWorkPath(console);
    console.Clear();
    console.Locate(SetupRow);
  } while (!ConfirmSetup(console, choice, 33, FrameMenus.Indent));
  return choice.WorkPath;
}

void TovisStart(Machine& machine) {
  Console& console = machine.Screen;
  ShowStartScreen(console);
  console.Clear();
  WriteTitleScreen(console, Title);
  FrameWaitKey(console);

  // The record has to be read before the setup, which shows its text as the monitor.
  RecordReader screen_mode_file = OpenRecord(ScreenModeFile);
  const ScreenModeRecord display = ReadScreenModeRecord(screen_mode_file);
  // TovisSetup asks its questions while common is being built, so nothing is handed over without a
  // confirmed path that is not empty.
  FrameCommon common{.GraphicsScreenMode = display.ScreenMode,
                     .Resolution = display.Resolution,
                     .WorkPath = TovisSetup(console, display.ScreenModeText)};
  // The project and order lines start as 82 blanks each, and the date is the day on which the
  // program runs.
  common.Heading = {.Lines = {.Project = Blanks(82), .Order = Blanks(82)},
                    .FrameDateText = DateText(Today())};
  // No system or loads have been put into common by now, which is why the input starts with a new
  // system.
  ChainToInput(machine, common, Restart::NewSystem);
}

}  // namespace
}  // namespace dravok::tovis2

// As the start of the chain, this program receives no FrameCommon; TovisStart takes the machine
// alone and builds one to pass on.
int main() {
  return dravok::RunProgram("tovis2", dravok::tovis2::TovisStart);
}
