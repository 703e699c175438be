// T2MODUL2: analysis, results and drawings of one load case of a plane frame.
#include "frame/common/frame_common.h"
#include "frame/common/menus.h"
#include "frame/common/prompts.h"
#include "frame/t2modul2/analysis_run.h"
#include "frame/t2modul2/frame_drawing.h"
#include "frame/t2modul2/result_tables.h"

namespace dravok::t2modul2 {
namespace {

using namespace frame;

// False if the frame could not be solved.
bool AnalyseLoadCase(Machine& machine, FrameCommon& common) {
  Console& console = machine.Screen;
  std::optional<FrameResults> results = AnalyseToFirstOrder(console, common);
  if (!results) return false;

  // Asked once, so the results of both orders go to the same medium.
  const OutputMedium medium = AskOutputMedium(console, FrameMenus);
  // Captures results by reference, so the second call puts out the second-order values assigned in
  // between. The drawings follow for every medium, even when no tables were wanted.
  const auto put_out = [&](Theory theory) {
    if (medium == OutputMedium::Screen) ShowResults(console, *results, theory);
    if (medium == OutputMedium::Printer) {
      Print(machine, common, [&](FramePaper& paper) { PrintResults(paper, *results, theory); });
    }
    DrawSystem(console, common, *results);
    console.Line();
  };
  put_out(Theory::FirstOrder);
  if (AskValue(console, "Theorie II. Ordnung ?  (Ja=1, Nein=RET)  = ") > 0) {
    results = AnalyseToSecondOrder(console, common, *results);
    // When second order fails, its output is skipped, but the printout begun for first order still
    // has to be ended below.
    if (results) put_out(Theory::SecondOrder);
  }
  if (medium == OutputMedium::Printer) Print(machine, common, &FramePaper::EndPrintout);
  return results.has_value();
}

void OfferSaving(Console& console, const FrameCommon& common) {
  console.Clear();
  OfferToSave(console, common, ProjectPart::HeaderFiles, "Kopfleisten auf Disk ? (1/RET) = ");
  OfferToSave(console, common, ProjectPart::System, "System auf Disk ?      (1/RET) = ");
  OfferToSave(console, common, ProjectPart::Loads, "Belastung auf Disk ?   (1/RET) = ");
}

void ShowEndScreen(Console& console) {
  console.Clear();
  console.Locate(3);
  console.Lines(
      {"", "    <Dravok>      T O V I S 2", "    --------", "", "", "", "    Ende der Berechnungen"});
}

void FrameAnalysisMain(Machine& machine, FrameCommon& common) {
  Console& console = machine.Screen;
  // ChainToInput must not come back here, since the questions below belong to a solved load case.
  if (!AnalyseLoadCase(machine, common)) ChainToInput(machine, common, Restart::Correction);

  console.Line();
  if (AskOffer(console, "Neuer Lastfall ?             (1/RET)       = ")) {
    // Raised before the hand-over, so that the input program finds the new number in common.
    ++common.LoadCaseNumber;
    ChainToInput(machine, common, Restart::NewLoadCase);
  }

  const EndChoice choice = AskEndMenu(console, "Neues System eingeben            =  2 ");
  // A correction leaves before the saving questions are asked.
  if (choice == EndChoice::Correction) ChainToInput(machine, common, Restart::Correction);
  OfferSaving(console, common);
  // A new project comes after the offers to save, the last point at which this program still holds
  // the present system. The end screen is left for the choice that is neither of the two.
  if (choice == EndChoice::NewProject) ChainToInput(machine, common, Restart::NewSystem);
  ShowEndScreen(console);
}

}  // namespace
}  // namespace dravok::t2modul2

int main() {
  return dravok::frame::RunChainedProgram("t2modul2", dravok::t2modul2::FrameAnalysisMain);
}
