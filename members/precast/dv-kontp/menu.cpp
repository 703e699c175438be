/*
 * Shows the menu after a finished design and leads to printing, to a new position or to the end. A
 * printout is computed afresh from the Connection, which the earlier pages must have checked.
 * Whether it is printed or called off, the menu comes back.
 */
#include "members/precast/dv-kontp/menu.h"

#include "members/precast/dv-kontp/plate_sketch.h"
#include "members/precast/dv-kontp/printout.h"
#include "members/precast/dv-kontp/result_lines.h"
#include "toolbox/print_job.h"
#include "toolbox/prompts.h"

namespace dravok::kontp {
namespace {

// The piece count stays text, so "2 x 6" is possible. It is asked before the print job and printed
// last, below the design.
void OfferPrintout(Session& session, const ConnectionDesign& design) {
  const std::string piece_count = session.Screen.AskText("   Stückzahl               = ");
  if (WantsCorrection(session.Screen, RepeatOn::AnyPositive)) return;
  session.Screen.Clear();
  if (!AskPrintJob(session)) return;
  PrintConnection(session.Report, design);
  ShowHardcopySketch(session.Screen, design.Input);
  PrintPieceCount(session.Report, piece_count);
}

}  // namespace

Page MenuPage(Session& session, const Connection& connection) {
  Console& console = session.Screen;
  console.Lines({"", "<Dravok>", ""});
  WriteProgramHeading(console);
  console.Lines({
      "",
      "   Menü :",
      "   ======-----------------",
      "   Drucken             = 1",
      "   Neue Position       = 2",
      "   Ende                = 3",
      "   -----------------------",
  });
  const float choice = console.AskNumber("   Ihre Wahl           : ");
  console.EmptyLines(2);
  if (choice == 2) return Page::Section;
  // Any other number ends the program, not just 3.
  if (choice != 1) return Page::End;
  OfferPrintout(session, DesignConnection(connection));
  return Page::Menu;
}

}  // namespace dravok::kontp
