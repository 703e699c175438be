/*
 * Writes a finished SocketResult to the screen or to paper without calculating anything. The
 * writers for forces, steel and bars take a TextOut and serve both; the screen passes a gap of 1
 * and the paper 0, which keeps the printout shorter. The printed page also has the position, the
 * joints and the input, which the result screen leaves out.
 */
#include "members/ground/fumo/socket_report.h"

#include "members/ground/base-slab/slab_report.h"
#include "members/ground/fumo/footing_report.h"

namespace dravok::fumo {
namespace {

// In these three `gap` is the number of empty lines between the two directions.
void WriteForces(TextOut& out, const SocketResult& socket, int gap) {
  out.Line("             H o       = #####.##", socket.Ho);
  out.EmptyLines(gap);
  out.Line("             Z v       = #####.##", socket.Zv);
  out.EmptyLines(2);
}

void WriteRequiredSteel(TextOut& out, const SocketResult& socket, int gap) {
  out.Line();
  out.Line("             AS h      = #####.##", socket.AsHorizontal);
  out.EmptyLines(gap);
  out.Line("             AS v      = #####.##", socket.AsVertical);
  out.EmptyLines(2);
}

// The `/ 5` and `n=2` are fixed text in the layouts and do not come from Bars. If the proposals
// change in these points, the lines must be changed with them.
void WriteBars(TextOut& out, const SocketResult& socket, int gap) {
  const Bars& h = socket.HorizontalBars;
  const Bars& v = socket.VerticalBars;
  out.Line("Vorschlag :  AS h =### φ ### / 5 , n=2, = ###.## cm^2", h.Count, h.Diameter, h.Area);
  out.EmptyLines(gap);
  out.Line("Vorschlag :  AS v =### φ ###     , n=2, = ###.## cm^2", v.Count, v.Diameter, v.Area);
}

// N is not listed: it enters the proposed depth, but DesignSocket does not use it.
void PrintInput(Paper& paper, const SocketResult& socket) {
  WriteSocketJoints(paper);
  paper.Line("Stahlgüte                  :      BSt  {}/ {}", socket.BetaS,
             ground::TensileStrengthText(socket.BetaS));
  paper.EmptyLines(2);
  paper.Underlined("Köcher-Geometrie");
  paper.Line("Stützenbreite                    ( m )     : ###.##", socket.Size.ColumnWidth);
  paper.Line("Wandstärke                       ( m )     : ###.##", socket.Size.Wall);
  paper.Line("Einspanntiefe  t                 ( m )     : ###.##", socket.Size.Depth);
  paper.EmptyLines(2);
  paper.Underlined("Belastung für Köcherbemessung  ( kN / kNm )");
  paper.Line("             M st               : #####.##", socket.Loads.M);
  paper.Line("      delta  M st               : #####.##", socket.Loads.DeltaM);
  paper.Line("             H st               : #####.##", socket.Loads.H);
  paper.EmptyLines(2);
}

}  // namespace

// The widths are fixed text and must agree with the constants in socket.cpp, which count both
// sides together: 2 * 5.0 cm is JointsAtBottom = 0.1 m, and 2 * 7.5 cm is JointsAtTop = 0.15 m.
void WriteSocketJoints(TextOut& out) {
  out.Underlined("Rauhe Schalungsflächen zwischen Köcher und Stütze");
  out.Lines({
      "Profiltiefe der Schalungsflächen         = 1.0 cm",
      "Kleinste Fugenbreite, unten              = 5.0 cm",
      "Größte Fugenbreite, oben                 = 7.5 cm",
  });
}

// Neither clears the screen nor waits for a key; the dialog does both around this call.
void ShowSocket(TextOut& out, const SocketResult& socket) {
  out.Underlined("Schnittgrößen zur Bemssung  [ kN ]");
  out.Line();
  WriteForces(out, socket, 1);
  out.Underlined("Erforderliche Bewehrung je Seite [ cm^2 ]");
  WriteRequiredSteel(out, socket, 1);
  out.Line();
  WriteBars(out, socket, 1);
}

void PrintSocket(Paper& paper, std::string_view position, const SocketResult& socket) {
  paper.PrintPageHeader();
  paper.Line();
  ground::PrintWideHeading(paper, "Köcherbemessung", "=");
  PrintPosition(paper, position);
  PrintInput(paper, socket);
  // Units are in round brackets on paper and in square ones on the screen, so the headings stay
  // outside the shared writers.
  paper.Underlined("Schnittgrößen zur Bemssung  ( kN )");
  WriteForces(paper, socket, 0);
  ground::PrintWideHeading(paper, "Erf. Bewehrung je Seite (cm^2)");
  WriteRequiredSteel(paper, socket, 0);
  WriteBars(paper, socket, 0);
  // Sets the result apart from the comment lines that the dialog adds to this page.
  paper.EmptyLines(2);
}

}  // namespace dravok::fumo
