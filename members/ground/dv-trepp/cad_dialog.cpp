/*
 * Shows how the stair drawing reaches DesignCad and AutoCad, waits for a key and starts the CAD
 * batch if the user agrees.
 */
#include "members/ground/dv-trepp/cad_dialog.h"

#include "toolbox/cad_handover.h"
#include "toolbox/prompts.h"

namespace dravok::trepp {
namespace {

// The same record feeds the offer and the start, so both speak of one job. Batch is the name that
// the test expects in dv-wahl2.bat after the handover.
constexpr CadJob StairDrawing{
    .Batch = "dc2-tr",
    .Macro = "tr",
    .Purpose = {"   Mit dem Grafik-Editor DC kann die Treppengeometrie ",
                "                       erstellt und weiterverarbeitet werden."},
    .MacroResult = "   darauf wird die Treppengeometrie automatisch erstellt!",
    .Reminder = "Wichtig: auf jeden Fall muß diese Mitteilung erscheinen,",
};

void WriteCadPlan(TextOut& out) {
  out.Use(Role::Title);
  out.Lines({"", "CAD Ablaufplan für DC und ACAD", "------------------------------"});
  // Set back before the body, so that the heading alone stands out.
  out.Use(Role::Normal);
  out.Lines({
      "",
      "Anschließend in DesignCad wecheln und dort Leertaste und >>TR<< .",
      "Die grobe Struktur der Treppe wird maßstabsgerecht erzeugt",
      "und in der Datei TR.DW2 gespeichert.",
      "",
      "Durch das Dienstprogramm DCFILES kann ein IGES File mit ",
      "automatischen Wagenrücklauf erzeugt werden, Datei TR.IGS .",
      "",
      "In AutoCad neue Zeichnungsdatei eröffnen und IGESIN Datei-",
      "dienstprogramm aktivieren, den IGES File TR.IGS laden.",
      "",
      "Die gewonnene Zeichnung unter einem neuen Zeichnungsnamem",
      "abspeichern und ACAD durch Quit verlassen. ",
      "",
      "Daraufhin kann die neue Treppenzeichnung in ACAD wie jede",
      "andere Zeichnung weiter bearbeitet werden!",
  });
}

}  // namespace

void HandOverToCad(Session& session) {
  session.Screen.Clear();
  WriteCadPlan(session.Screen);
  // The key press gives time to read the plan before the offer is made.
  WaitForKey(session.Screen);
  if (OfferCad(session.Screen, StairDrawing)) StartCad(session, StairDrawing);
}

}  // namespace dravok::trepp
