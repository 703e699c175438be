/*
 * Lays out a finished panel design as two screen pages and, if wanted, one page on paper. The
 * writers take a TextOut, so screen and paper share most of their lines. Lines that may need
 * emphasis are first collected as MarkedLine: the screens show them plain, and the paper
 * underlines their ends. The whole path needs a design whose Fastenings are present, as they are
 * dereferenced here without a test.
 */
#include "members/precast/dv-fassa/facade_report.h"

#include <vector>

#include "members/precast/dv-fassa/facade_sketch.h"
#include "platform/number_form.h"
#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::fassa {
namespace {

// Twelve blanks. Many texts below carry the same indent within their literals, so changing it here
// alone would shift just some of the lines.
constexpr std::string_view Margin = "            ";
constexpr std::string_view HeadingRule = "            ================================   ";
constexpr std::string_view OverloadText = "LASTSTUFE FÜR FASSADENPLATTENANKER > 30 KN ERF. !";
constexpr std::string_view TransportAdvice =
    "            - Lagerung und Transport der Platten : senkrecht ! -";

// A line whose end is underlined on paper where it asks for more than the order provides as standard.
struct MarkedLine {
  std::string Start;
  std::string End;
  bool IsMarked = false;
};

// The screen counterpart of PrintMarked: it joins both halves and drops the mark, since the
// underline codes are meant for the printer.
void WriteUnmarked(TextOut& out, const std::vector<MarkedLine>& lines) {
  for (const MarkedLine& line : lines) out.Line(line.Start + line.End);
}

void PrintMarked(Paper& paper, const std::vector<MarkedLine>& lines) {
  for (const MarkedLine& line : lines) {
    paper.Write(line.Start);
    if (line.IsMarked) paper.Send(Code::UnderlineOn);
    paper.Write(line.End);
    // Switched off before the line ends, so that the underline does not run on into the next
    // line's margin.
    if (line.IsMarked) paper.Send(Code::UnderlineOff);
    paper.Line();
  }
}

std::string_view TitleOf(PanelKind kind) {
  switch (kind) {
    case PanelKind::Pilaster: return "            LISENE (nur 1 Anker) POS.";
    case PanelKind::Corner: return "            GEBÄUDEECKE POS.";
    case PanelKind::Normal: return "            FASSADENPLATTE POS.";
    // Serves Parapet and gives the function a result for any other value.
    default: return "            ATTIKA POS.";
  }
}

void WriteBuildingHeight(TextOut& out, float height_class) {
  // The class is a float and is compared by range, so 1.5 counts as class 2 and prints 20.
  // Anything above 2 prints 100.
  out.Line("            GEBÄUDEHOEHE  <{}Meter", height_class <= 1 ? 8 : height_class <= 2 ? 20 : 100);
  out.Line();
}

void WriteTitle(TextOut& out, const Panel& panel) {
  out.Line("{}  {}", TitleOf(panel.Kind), panel.Position.Name);
  WriteBuildingHeight(out, panel.Position.HeightClass);
}

// The opening appears as an area, not as width and height; a panel without one shows 0.
void WriteDimensions(TextOut& out, const PositionRecord& position, float weight) {
  out.Line("            WANDABSTAND   in MTR.            :######.##", position.WallDistance);
  out.Line("            ELEMENTBREITE in MTR.            :######.##", position.Width);
  out.Line("            ELEMENTHOEHE  in MTR.            :######.##", position.Height);
  out.Line("            ELEMENTDICKE  in MTR.            :######.##", position.Thickness);
  out.Line("            ÖFFNUNG       in MTR.^2          :######.##", position.OpeningArea());
  out.Line("            PLATTENGEWICHT in KN.            :######.##", weight);
}

// Prints the chosen load step rather than the load itself. Screw, embedment height and channel
// belong to the dowel or channel type, so an embedded part has one line less. The overload note
// can follow either type.
void WriteAnchor(TextOut& out, AnchorType type, const PanelAnchor& anchor) {
  if (type == AnchorType::EmbeddedPart) {
    out.Line("             - GEWÄHLTE ANKER TYPII,LASTSTUFE:####.# KN -  (1)", anchor.LoadStep);
  } else {
    out.Line("             - GEWÄHLTE ANKER TYPI ,LASTSTUFE:####.# KN -  (1)", anchor.LoadStep);
    out.Line("               DÜBEL/SCHRAUBE M{} EINBAU h={} AN DÜBEL/HTA{}", anchor.ScrewSize,
             anchor.EmbedmentHeight, anchor.Channel);
  }
  if (anchor.IsOverloaded()) out.Line("{}{}", Margin, OverloadText);
}

// H1 to H4 run from the top of the panel to the bottom. The caller decides on H2: the first screen
// shows it for both anchor types, the paper for embedded parts.
void WriteHeights(TextOut& out, const PositionRecord& position, const Fastenings& fastenings,
                  bool with_pendulum) {
  out.Line("            ABSTAND DRUCKSCHRAUBE(H1) in MTR.:######.##", position.ScrewDistance);
  if (with_pendulum)
    out.Line("            PENDELHÖHE           (H2) in MTR.:######.##", fastenings.PendulumHeight);
  out.Line("            ZWISCHENMASS         (H3) in MTR.:######.##", fastenings.IntermediateHeight);
  out.Line("            ABSTAND STÜTZPUNKT   (H4) in MTR.:######.##", position.SupportDistance);
  // A band has H4 = 0, and this line explains the zero printed just above.
  if (position.IsBand()) out.Line("             - durchlaufende Verstiftung : Fassandenband - (3)");
}

void WriteWind(TextOut& out, const WindLoads& wind, PanelKind kind) {
  out.Line("            WINDDRUCK         (WD) in KN/M^2 :######.##", wind.Pressure);
  out.Line("            WINDSOG           (WS) in KN/M^2 :######.##", wind.Suction);
  // The peak pressure acts on corner panels, so for the other kinds its value is left out.
  if (kind == PanelKind::Corner)
    out.Line("            WINDSPITZENDRUCK (WSP) in KN/M^2 :######.##", wind.PeakPressure);
}

// The block common to the first screen and the paper page. Fastenings must be present.
void WritePanel(TextOut& out, const FacadeDesign& design, bool with_pendulum) {
  WriteDimensions(out, design.Panel.Position, design.Anchors.Weight);
  WriteAnchor(out, design.Panel.Anchor, design.Anchors.Anchor);
  out.Line();
  WriteHeights(out, design.Panel.Position, *design.Anchors.Fastenings, with_pendulum);
  WriteWind(out, design.Anchors.Wind, design.Panel.Kind);
}

void WriteForces(TextOut& out, const AnchorForces& forces) {
  // The rule is indented by the margin's width, so it starts right above the labels.
  out.Rule("=", 33, Width(Margin));
  out.Line("            WD unten      in kN              :######.##", forces.PressureBottom);
  out.Line("            WD oben       in kN              :######.##", forces.PressureTop);
  out.Line("            WS unten      in kN              :######.##", forces.SuctionBottom);
  out.Line("            WS oben       in kN              :######.##", forces.SuctionTop);
}

// Returns three lines for a band as well as for a single panel, so the pages keep their length.
std::vector<MarkedLine> FasteningLines(const FacadeDesign& design) {
  const bool needs_strap = design.Anchors.Fastenings->NeedsStrap;
  // Unpacks by position, so these names depend on the order of the fields in LowerFastening.
  const auto& [bolt, channel, wind_anchor] = design.Anchors.Fastenings->Lower;
  std::vector<MarkedLine> lines;
  const auto add = [&](std::string text, bool is_marked) {
    lines.push_back({std::string(Margin), std::move(text), is_marked});
  };
  // The strap is an extra over the plain support screw, hence the same flag picks the text and
  // sets the mark.
  add(needs_strap ? "- Obere Befestigung   : Überwurflasche auf Stützschraube (2)"
                  : "- Obere Befestigung   : nur Stützschraube erf.           (2)",
      needs_strap);
  if (design.Panel.Position.IsBand()) {
    // Marked if the bolts must be thicker than the order's: with the default of 12 mm, a required
    // 14 is underlined and a required 12 is not.
    add(Format("- Untere Verschiftung : Bolzen mit φ >= {} mm           (3)", NumberText(bolt)),
        static_cast<float>(bolt) > design.Order.BoltDiameter);
    // Fills the place of the wind anchor, which a band does not have.
    add(" ", false);
  } else {
    add(Format("- Untere Befestigung  : HTA Schiene {} , l=15 cm      (3)", channel.Size),
        channel.IsAboveStandard);
    add(Format("                        und Windanker {} KN Laststufe", wind_anchor.Size),
        wind_anchor.IsAboveStandard);
  }
  return lines;
}

void WriteStrip(TextOut& out, const FacadeDesign& design) {
  const PositionRecord& position = design.Panel.Position;
  // The bending is for a strip 100 cm wide. Thickness and static depth are kept in metres and
  // shown in cm, so 0.12 becomes 12.
  out.Line("            -  L / b / d / h = {} / {} /{} /{}  -", design.Bending.Span, 100,
           position.Thickness * 100, position.StaticDepth * 100);
}

// The moment stays plain and the required steel forms the markable end. It is marked when it
// exceeds what the order provides: with 1.88, a need of 1.88 passes and 1.89 is underlined.
std::vector<MarkedLine> LoadCaseLines(const FacadeDesign& design) {
  std::vector<MarkedLine> lines;
  const auto add = [&](std::string_view label, const BendingCase& load_case) {
    lines.push_back({Format("{}{}  M =####.##", Margin, label, load_case.Moment),
                     Format(",  erf. AS = ####.##", load_case.Steel),
                     load_case.Steel > design.Order.WindReinforcement});
  };
  // The labels rely on the order of Cases: pressure, pressure with suction, peak pressure. The
  // third is listed for corners alone.
  add("LF1: WD   :", design.Bending.Cases[0]);
  add("LF2: WD+WS:", design.Bending.Cases[1]);
  if (design.Panel.Kind == PanelKind::Corner) add("LF3: WSP  :", design.Bending.Cases[2]);
  return lines;
}

void WriteFirstScreen(TextOut& out, const FacadeDesign& design) {
  out.Lines({"            EINGEGEBENE WERTE UND ERGEBNISSE      Seite 1", HeadingRule, ""});
  WriteTitle(out, design.Panel);
  WritePanel(out, design, true);
}

// A page that would reach the message row gives up as many of its empty lines as it must.
void ShowAboveMessageRow(Console& console, const TextBuffer& page) {
  const std::vector<std::string> lines = Split(page.Text(), '\n');
  // How many lines the page has beyond those above the message row. Zero or less means that it
  // fits as it is.
  int surplus = static_cast<int>(lines.size()) - (MessageRow - 1);
  console.Clear();
  for (const std::string& line : lines) {
    // The surplus counts down at empty lines only, because the second test is skipped for a line
    // with text. With a surplus of 2, the first two empty lines vanish and later ones stay. Lines
    // with text are never dropped, so a page with too few empty lines remains too long.
    if (!line.empty() || surplus-- <= 0) console.Line(line);
  }
}

// Goes straight to the console, without the shortening used for the first screen, so added lines
// have to leave the message row free.
void WriteSecondScreen(TextOut& out, const FacadeDesign& design) {
  out.Lines({"            EINGEGEBENE WERTE UND ERGEBNISSE      Seite 2", HeadingRule});
  WriteTitle(out, design.Panel);
  out.Line("            ERGEBNISSE : (-)=DRUCK    (+)=SOG    (pro Anker)");
  WriteForces(out, design.Anchors.Fastenings->Forces);
  WriteUnmarked(out, FasteningLines(design));
  out.Line();
  // The grade comes from the bending result, not from the order.
  out.Line("            BIEGEBEMESSUNG  B{}; BST IVM  (cm, knm/m, cm^2/m)    ", design.Bending.ConcreteGrade);
  out.Line("            ==============================  (beidseitige Bew.!) ");
  WriteStrip(out, design);
  WriteUnmarked(out, LoadCaseLines(design));
  out.Line(TransportAdvice);
}

// Does not use WriteTitle, because on paper the position's name stands in double width. The codes
// enclose the name alone and the width is reset at the end of the line, so what follows prints
// normally.
void PrintHead(Paper& paper, const FacadeDesign& design) {
  paper.Line(paper.Heading.Letterhead[0]);
  paper.Line("      <Dravok>{}{}", Blanks(48), paper.Heading.DateText);
  WriteOrderLines(paper, design.Order, 16);
  paper.Lines({"            EINGEGEBENE WERTE UND ERGEBNISSE ", HeadingRule, ""});
  paper.Write(TitleOf(design.Panel.Kind));
  paper.Send(Code::DoubleWidthOn);
  paper.Write("  {}", design.Panel.Position.Name);
  paper.SendLine(Code::DoubleWidthOff);
  WriteBuildingHeight(paper, design.Panel.Position.HeightClass);
}

// Has headings of its own instead of sharing the second screen's, and sends the load cases through
// PrintMarked to get the underlines.
void PrintBending(Paper& paper, const FacadeDesign& design) {
  paper.Line("            BIEGEBEMESSUNG  B{} BST IVM  (cm, knm/m, cm^2/m)    ",
             design.Bending.ConcreteGrade);
  paper.Line("            =============================  (beidseitige Bew.!) ");
  WriteStrip(paper, design);
  paper.Line();
  PrintMarked(paper, LoadCaseLines(design));
}

void PrintPage(Paper& paper, const FacadeDesign& design) {
  PrintHead(paper, design);
  // On paper H2 is left out for the dowel or channel type.
  WritePanel(paper, design, design.Panel.Anchor == AnchorType::EmbeddedPart);
  paper.Lines({"", "            ERGEBNISSE : (-)=DRUCK    (+)=SOG     (pro Anker)"});
  WriteForces(paper, design.Anchors.Fastenings->Forces);
  PrintMarked(paper, FasteningLines(design));
  paper.Line();
  // The caption follows the same band test as the fastening lines above it.
  WritePaperSketch(paper, design.Panel.Position.IsBand() ? "FASSADENBAND" : "EINZELPLATTE");
  paper.EmptyLines(2);
  PrintBending(paper, design);
  paper.Lines({"", TransportAdvice});
  // Ends the sheet, so the next position starts on a new one.
  paper.FormFeed();
}

}  // namespace

// Shows both pages in turn and waits for a key after each. The design must have its Fastenings;
// DesignPosition returns before this call if they are missing.
void FacadeResultPages(Session& session, const FacadeDesign& design, bool prints) {
  Console& console = session.Screen;
  // Collected in a buffer first, since the number of lines must be known before empty ones can be
  // dropped.
  TextBuffer first_screen;
  WriteFirstScreen(first_screen, design);
  ShowAboveMessageRow(console, first_screen);
  WaitForKey(console);

  console.Clear();
  WriteSecondScreen(console, design);
  // Printed before the wait, so the paper is under way while the second page can be read.
  if (prints) PrintPage(session.Report, design);
  WaitForKey(console);
}

// Does not test for the overload itself; WarnOfOverload does that before the call. It shows the
// actual load, which the result pages do not print.
void WriteOverloadMessage(TextOut& out, const PanelAnchor& anchor) {
  out.Lines({"", OverloadText, ""});
  out.Line("-------      {}  KN SIND ERF.      --------", anchor.Load);
  out.Lines({"", "   IST NICHT IM PROGRAMM BERÜCKSICHTIGT !!!"});
}

// The indent is left to the caller; the printed head uses 16 blanks, four more than the margin.
void WriteOrderLines(TextOut& out, const OrderRecord& order, int indent) {
  out.Line("{}AUFTRAGS-NR. : {}", Blanks(indent), order.OrderNumber);
  out.Line("{}BAUVORHABEN  : {}", Blanks(indent), order.ProjectName);
  out.Line();
}

}  // namespace dravok::fassa
