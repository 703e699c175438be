// T2MODUL1: input, correction, protocol and project files of the plane-frame analysis.
#include <utility>

#include "frame/common/file_offers.h"
#include "frame/common/frame_common.h"
#include "frame/common/menus.h"
#include "frame/common/project_files.h"
#include "frame/t2modul1/input_groups.h"
#include "frame/t2modul1/protocol.h"
#include "platform/date.h"

namespace dravok::t2modul1 {
namespace {

using namespace frame;

constexpr ListedOffer SystemOffer{"Vorhandene System - Dateien auf Disk :", SystemExtension,
                                  "Vorhandenes System von Disk laden ?    (1/RET) = "};
constexpr ListedOffer LoadOffer{"Vorhandene Belastungs - Dateien auf Disk :", LoadExtension,
                                "Vorhandene Belastung von Disk laden ?  (1/RET) = "};

void TakeLoadCase(Console& console, FrameCommon& common) {
  // The load file is read against common.System, so the system must have been loaded or typed
  // before this is called.
  const auto read = [&](const std::string& stem) { common.Loads = ReadLoadFile(stem, common.System); };
  if (!OfferListedFile(console, common.WorkPath, LoadOffer, read)) InputLoadCase(console, common);
}

void TakeProject(Console& console, FrameCommon& common) {
  common.LoadCaseNumber = 1;
  // Project and order stay, since one system may serve several of them.
  const auto read = [&](const std::string& stem) {
    // The file is read completely before anything is assigned, so a read that throws leaves the
    // present system and heading as they were.
    FrameSystemFile file = ReadSystemFile(stem);
    common.System = std::move(file.System);
    common.Heading.Lines.Firm = file.Lines.Firm;
    common.Heading.Lines.Address = file.Lines.Address;
  };
  // InputSystem runs only if no file was taken. If it returns false, the correction menu has
  // already run, and the load case is not asked for here.
  if (OfferListedFile(console, common.WorkPath, SystemOffer, read) || InputSystem(console, common)) {
    TakeLoadCase(console, common);
  }
}

void OfferProtocol(Machine& machine, FrameCommon& common) {
  const OutputMedium medium = AskProtocolChoice(machine.Screen, FrameMenus);
  if (medium == OutputMedium::None) return;
  // Set just before the output, so each protocol carries the date on which it is made, even after
  // a long correction.
  common.Heading.FrameDateText = DateText(Today());
  if (medium == OutputMedium::Screen) return ShowInputProtocol(machine.Screen, common);
  Print(machine, common, [&](FramePaper& paper) { PrintInputProtocol(paper, common); });
}

void OfferSaving(Console& console, const FrameCommon& common) {
  console.Clear();
  // Header and system are offered with the first load case only; for later ones an empty line
  // takes their place above the question about the loads.
  if (common.LoadCaseNumber == 1) {
    OfferToSave(console, common, ProjectPart::HeaderFiles, "Neue Kopfleisten auf Disk sichern ? (1/RET) = ");
    OfferToSave(console, common, ProjectPart::System, "Neues System auf Disk sichern ?     (1/RET) = ");
  } else {
    console.Line();
  }
  OfferToSave(console, common, ProjectPart::Loads, "Neue Belastung auf Disk sichern ?   (1/RET) = ");
}

void FrameInputMain(Machine& machine, FrameCommon& common) {
  Console& console = machine.Screen;
  if (common.RestartMode == Restart::NewSystem) TakeProject(console, common);
  if (common.RestartMode == Restart::NewLoadCase) TakeLoadCase(console, common);

  OfferProtocol(machine, common);
  while (AskInputCorrection(console, FrameMenus)) {
    // A correction may change the system itself. Going back to load case 1 makes the next protocol
    // list the system again and OfferSaving offer it for saving.
    common.LoadCaseNumber = 1;
    CorrectionMenu(console, common);
    OfferProtocol(machine, common);
  }
  OfferSaving(console, common);
  // Comes last, after the protocol and the saving, since the analysis takes over from here with
  // the data in common.
  ChainToAnalysis(machine, common);
}

}  // namespace
}  // namespace dravok::t2modul1

int main() {
  return dravok::frame::RunChainedProgram("t2modul1", dravok::t2modul1::FrameInputMain);
}
