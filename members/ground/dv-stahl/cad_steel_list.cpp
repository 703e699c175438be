/*
 * Explains on the screen how to bring the list into a CAD drawing, then writes it to a text file.
 * CadSteelListPage waits for a key between the two steps, so the instructions can be read before
 * the file is written. The rows come from Tabulate, as they do for the screen and the printer.
 */
#include "members/ground/dv-stahl/cad_steel_list.h"

#include "members/ground/dv-stahl/bar_list_prompts.h"
#include "members/ground/dv-stahl/bar_table.h"
#include "platform/record.h"

namespace dravok::stahl {
namespace {

// The instructions below spell this path out twice in their own text, so a change here must be
// made there too.
constexpr std::string_view CadSteelList = "c:\\stahl.cad";

void WriteInstructions(TextOut& out) {
  out.Use(Role::Title);
  out.Lines({"", "   CAD Text-Datei Übernahme Stahlliste", "   ==================================="});
  out.Use(Role::Normal);
  out.Lines({
      "   Dieser Eintrag sollte in der >ACAD.PGP< stehen :",
      "            STAHL,DV-STAHL,0,Stahllisten-Berechnung: ,0",
      "",
      "   Durch den Aufruf STAHL kann dann in der CAD-Bearbeitung die",
      "   Stahllistenberechnung gestartet werden. Vor dem Aufruf eine",
      "   Sicherheitskopie Ihrer Zeichnung machen!",
      "   Für diese Aktionen muß der Suchpfad C:\\DV-BAU bei der PATH",
      "   Anweisung in Ihrer AUTOEXEC.BAT ergänzt werden!",
      "",
      "   Nachfolgend wird der ASCII Text mit der aktuellen Stahlliste",
      "   unter dem Dateinamen",
      "                                    c:\\stahl.cad        abgespeichert",
      "                                    ------------",
      "             Einbindung AutoCad:",
      "             -------------------",
      "             BONUS Befehl aufrufen",
      "             ASCTEXT  ''     ''",
      "             Datei c:\\stahl.cad angeben",
  });
}

// Unlike the paged output, this has no header texts, no page number and no steel grade after the
// total.
void WriteCadSteelList(TextOut& out, const BarTable& table) {
  out.Lines({"", "<Dravok>        S  T  A  H  L  L  I  S  T  E "});
  out.Rule("=", 66);
  // Two blanks wider before the last column than the heading of the paged output.
  out.Lines({"     Pos.     Stück      φ      Schnittlänge     Gesamtlänge", PositionUnits});
  out.Rule("-", 68);
  for (const std::string& row : table.PositionRows) out.Line(row);
  out.Lines({TotalsTitle, ClassHeading, ClassUnits});
  out.Rule("-", 61);
  for (const std::string& row : table.ClassRows) out.Line(row);
  out.Rule("-", 61);
  out.Line(table.TotalRow);
  out.Rule("=", 66);
}

}  // namespace

void CadSteelListPage(Console& console, const BarList& list) {
  console.Clear();
  WriteInstructions(console);
  BarListWaitForKey(console);
  // The table is complete before the first line is written, since Tabulate runs as an argument of
  // the call.
  SaveRecord(CadSteelList, [&](RecordWriter& out) { WriteCadSteelList(out, Tabulate(list.Positions)); });
}

}  // namespace dravok::stahl
