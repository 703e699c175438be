/*
 * Asks for the monitor, the printer and the working path in turn, then has the choice confirmed. A
 * refusal starts again at the monitor. Monitor and printer are kept outside the loop, so an answer
 * that matches no row leaves the name and type of the round before, or the defaults in the first
 * round.
 */
#include "frame/polyf/setup.h"

#include <array>

#include "frame/common/menus.h"
#include "frame/common/table_input.h"
#include "platform/number_form.h"
#include "toolbox/project_file_dialog.h"

namespace dravok::polyf {
namespace {

using namespace frame;

// The rows must stand in the order of the menu, since the answer less 1 is the index. Measured
// against 200 lines, a factor of 1.75 is a height of 350.
constexpr auto Monitors = std::to_array<Monitor>(
    {{"Monochrom", 2, 1}, {"Hercules", 3, 1.75}, {"E G A ", 9, 1.75}, {"No Name", 2, 1}});

struct PrinterChoice {
  std::string_view Name;
  FramePrinter Type = FramePrinter::NoName;
};

constexpr auto Printers = std::to_array<PrinterChoice>(
    {{"EPSON", FramePrinter::Epson}, {"NEC", FramePrinter::Nec}, {"No Name", FramePrinter::NoName}});

constexpr int MonitorRuleLength = 26;

void AskMonitor(Console& console, Monitor& monitor) {
  console.Clear();
  console.Line("Monitor    :");
  console.Rule("-", MonitorRuleLength);
  console.Lines({"Monochrom             =  1", "Hercules              =  2", "E G A                 =  3",
                 "No Name               =  4"});
  console.Rule("-", MonitorRuleLength);
  const auto number = console.AskNumber<double>("Wahl Nr. (1/2...4)    =  ");
  // An unlisted number keeps the name and mode already held, but the factor is then 1.
  monitor.AspectFactor = 1;
  if (IsRowNumber(number, Monitors.size())) monitor = Monitors[TruncateToInt(number) - 1];
}

void AskPrinter(Console& console, PrinterChoice& printer) {
  console.Clear();
  console.Line("Druckertyp :");
  console.Rule("-", 27);
  console.Lines(
      {"EPSON LX 80, 90        =  1", "NEC P6 P7 deutsch      =  2", "No Name Drucker        =  3"});
  console.Rule("-", 27);
  const auto number = console.AskNumber<double>("Wahl Nr. (1/2/3)       =  ");
  // The menu counts from 1 and the array from 0: answer 2 takes Printers[1], the NEC.
  if (IsRowNumber(number, Printers.size())) printer = Printers[TruncateToInt(number) - 1];
}

std::string AskWorkPath(Console& console) {
  console.Clear();
  WriteDriveHelp(console, R"(C:\TOVIS2\PROJ1\)", 0);
  return CompleteDrive(console.AskText("Wahlbuchstabe (A:/B:/C:)  =  "));
}

}  // namespace

Equipment PolygonSetup(Console& console) {
  Monitor monitor;
  PrinterChoice printer;
  while (true) {
    AskMonitor(console, monitor);
    AskPrinter(console, printer);
    const SetupChoice choice{std::string(monitor.Name), std::string(printer.Name), AskWorkPath(console)};
    console.Clear();
    if (ConfirmSetup(console, choice, MonitorRuleLength, 0)) return {monitor, printer.Type, choice.WorkPath};
  }
}

}  // namespace dravok::polyf
