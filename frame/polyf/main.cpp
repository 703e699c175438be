// POLYF: section values of a polygon.
#include "frame/common/file_offers.h"
#include "frame/common/menus.h"
#include "frame/polyf/polygon_drawing.h"
#include "frame/polyf/polygon_input.h"
#include "frame/polyf/polygon_lists.h"
#include "frame/polyf/setup.h"
#include "platform/date.h"

namespace dravok::polyf {
namespace {

using namespace frame;

constexpr MenuPlace Menus{.Row = 5, .Indent = 0};

// Takes one polygon after another through input, review, saving and output. The steps share
// Project_: the menus change it, and the lists, the drawing and the file are made from it as it
// stands at that moment.
class PolygonProgram {
 public:
  // The members are built in the order of their declaration, which matters here: the setup needs
  // the console, and the paper needs the chosen printer, the heading and the page state.
  explicit PolygonProgram(Machine& machine)
      : Machine_(machine),
        Console_(machine.Screen),
        Equipment_(PolygonSetup(Console_)),
        Paper_(machine.Port, {{Equipment_.Printer}, PageFeed::EmptyLines}, Project_.Heading, Page_) {}

  void Run() {
    EndChoice choice = EndChoice::NewProject;
    while (choice != EndChoice::End) {
      // A correction keeps the project and goes straight to the review.
      if (choice == EndChoice::NewProject) Project_ = TakePolygon(Console_, Equipment_.WorkPath);
      ReviewInput();
      OfferSaving(2);
      PutOutResults();
      choice = AskEndMenu(Console_, "Neuen Querschnitt eingeben       =  2 ");
      // After the choice of a correction the loop comes to the offer above again. Otherwise this
      // is the last offer before the project is replaced or the program ends.
      if (choice != EndChoice::Correction) OfferSaving(1);
    }
  }

 private:
  void ReviewInput() {
    List(AskProtocolChoice(Console_, Menus));
    while (AskInputCorrection(Console_, Menus)) {
      PolygonCorrectionMenu(Console_, Project_);
      List(AskProtocolChoice(Console_, Menus));
    }
  }

  void PutOutResults() {
    const OutputMedium medium = AskOutputMedium(Console_, Menus);
    List(medium);
    DrawPolygon(Console_, Project_, Equipment_.Display);
    if (medium == OutputMedium::Printer) PrintOrReport(Machine_, [&] { Paper_.EndPrintout(); });
  }

  void List(OutputMedium medium) {
    if (medium == OutputMedium::None) return;
    Project_.Heading.FrameDateText = DateText(Today());
    // Computed anew for each list, so that the values fit the vertices after a correction.
    const PolygonValues<double> values = PolygonSectionValues(Project_.Vertices);
    if (medium == OutputMedium::Screen) return ShowPolygonList(Console_, Project_, values);
    PrintOrReport(Machine_, [&] { PrintPolygonList(Paper_, Project_, values); });
  }

  void OfferSaving(int empty_lines_above) {
    Console_.Clear();
    Console_.EmptyLines(empty_lines_above);
    OfferToSave(Console_, Equipment_.WorkPath, "Querschnitt auf Disk ?      (1/RET) = ",
                [&](const std::string& stem) { WritePolygonFile(stem, Project_); });
  }

  Machine& Machine_;
  Console& Console_;
  Equipment Equipment_;
  PolygonProject Project_;
  PageState Page_;
  FramePaper Paper_;
};

void PolygonMain(Machine& machine) {
  PolygonProgram(machine).Run();
}

}  // namespace
}  // namespace dravok::polyf

int main() {
  return dravok::RunProgram("polyf", dravok::polyf::PolygonMain);
}
