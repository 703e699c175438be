/*
 * Asks for everything that describes a footing: job and soil pressure, dimensions in X and Y, then
 * loads. Most answers are written straight into the record, which makes them the defaults of the
 * next round, while the size to calculate with is gathered in the work object. The proposal state
 * set on the job page governs the dimension pages: during a search they show the starting lengths
 * instead of asking, and after a find they show the proposal above the questions. The pages build
 * on each other, so the order X, Y, loads matters.
 */
#include "members/ground/fumo/footing_dialog.h"

#include "members/ground/base-slab/slab_report.h"
#include "members/ground/fumo/page_parts.h"
#include "members/ground/fumo/soil_pressure.h"
#include "toolbox/prompts.h"

namespace dravok::fumo {
namespace {

constexpr float NoProposalFactor = 9;

constexpr int ColumnOfN = 21;
constexpr int ColumnOfH = 41;
constexpr int ColumnOfM = 61;

bool JobPage(Console& console, Work& work) {
  FootingRecord& record = work.Record;
  AskJobAndPosition(console, record);
  AskValue(console, "zul. Sohlpressung nach DIN 1054  [ kn/m^2 ]  <####.##>", record.Input.AllowablePressure);
  console.Rule("-", 31);
  if (record.Input.AllowablePressure <= 0) return Refuse(console);

  console.EmptyLines(2);
  console.Lines({
      "Vorschlag Fundamentgröße (Ja=Faktor,Nein='9')",
      "------------------------",
      "Fundamentgeometrie :  Quadrat        = 1.0",
      "                      Rechteck       = 1.5 (z.B.)",
      "                      Kein Vorschlag = 9",
      "                      ------------------",
  });
  AskValue(console, "Eingabe Faktor (0/1...9)       <{}>", record.ProposalFactor);
  if (record.ProposalFactor < 0) return Refuse(console);
  // A factor of 1.5 starts a search and 9 or more turns it off. A factor of 0 leaves the state as
  // it is, so a proposal already found stays on display.
  if (record.ProposalFactor > 0)
    work.Proposal = record.ProposalFactor < NoProposalFactor ? ProposalState::Searching : ProposalState::None;
  return true;
}

void StartDimensionPage(Console& console, const Work& work, std::string_view direction) {
  ScreenHeader(console, work.Record);
  if (work.Proposal == ProposalState::Found) {
    const Dimensions& size = work.ProposedSize;
    console.Line();
    console.Line("Vorschlag :  LX = ###.## m,   AX = ###.## m,   LY = ###.## m,   A = ###.## m^2", size.LX,
                 size.AX, size.LY, size.Area());
    console.Rule("_", 78);
    console.Line();
  }
  console.Line();
  console.Line("Eingabe der Abmessungen in {} - Richtung", direction);
  console.Lines({"---------------------------=-----------", ""});
}

// `offered` is both the default and the place for the answer. The callers pass a field of the
// record and put the returned value into the confirmed size.
float AskDimension(Console& console, std::string_view label, float& offered) {
  console.Write(label);
  AskValue(console, "<###.##>", offered);
  console.Line();
  return offered;
}

// While a size is searched, the length at which the search begins is shown instead of a question.
float AskLength(Console& console, const Work& work, float& offered, float first_searched) {
  const std::string_view label = "Fundamentlänge                   [ m ]     : ";
  // During a search `offered` stays untouched, so the length last typed survives in the record.
  if (work.Proposal != ProposalState::Searching) return AskDimension(console, label, offered);
  console.Line("{}###.## ", label, first_searched);
  console.Line();
  return first_searched;
}

bool XPage(Console& console, Work& work) {
  Dimensions& offered = work.Record.Input.Size;
  Dimensions& size = work.Size;
  StartDimensionPage(console, work, "X");
  size.LX = AskLength(console, work, offered.LX, FirstProposedLength);
  if (work.Proposal == ProposalState::Searching) {
    console.Line("Eingabe bezogen auf Fundamentlänge LX = {} m", size.LX);
    // The edge distance refers to the starting length, so the middle of that length is offered,
    // and not a distance left over from another size.
    offered.AX = size.LX / 2;
  }
  size.AX = AskDimension(console, "Abstand bis zur Stützenmitte     [ m ]     : ", offered.AX);
  size.Bx = AskDimension(console, "Stützenbreite                    [ m ]     : ", offered.Bx);
  // The column's axis must lie strictly between the edges: with LX = 2, an AX of 0 or 2 is
  // refused.
  return size.IsValidInX() || Refuse(console);
}

bool YPage(Console& console, Work& work) {
  Dimensions& offered = work.Record.Input.Size;
  Dimensions& size = work.Size;
  StartDimensionPage(console, work, "Y");
  // Needs size.LX from the X page, since the starting breadth follows from that length and the
  // factor.
  size.LY = AskLength(console, work, offered.LY, ProposedBreadth(size.LX, work.Record.ProposalFactor));
  size.By = AskDimension(console, "Stützenbreite                    [ m ]     : ", offered.By);
  console.Line();
  size.D = AskDimension(console, "Fundamentdicke                   [ m ]     : ", offered.D);
  return size.IsValidInY() || Refuse(console);
}

void ShowSocketWeight(Console& console, const SocketWeight& weight) {
  // Row 16 lies below the whole load table, so the note stays in view while the loads are typed in
  // rows 7 and 9.
  console.LineAt(16, 1, "Lastverfolgung aus Köcher-Bemessung bitte berücksichtigen :");
  console.Line("Köcher Eigenlast =####.##  +  Erdüberdeckung =####.##  ergibt =####.## kN", weight.Concrete,
               weight.SoilCover, weight.Total());
}

void AskLoadRow(Console& console, int row, std::string_view label, Load& load) {
  // The prompt and the typed text are wiped and replaced by the value in a fixed format. The 20
  // blanked places are exactly the distance between the columns 21, 41 and 61, so a neighbouring
  // value is not touched.
  const auto ask_at = [&](int column, float& value) {
    console.Locate(row, column);
    AskValue(console, "<####.##>", value);
    BlankAt(console, row, column, 20);
    console.Write("#####.##", value);
  };
  console.WriteAt(row, 1, label);
  ask_at(ColumnOfN, load.N);
  ask_at(ColumnOfH, load.H);
  ask_at(ColumnOfM, load.M);
}

void LoadPage(Console& console, Work& work) {
  console.Clear();
  console.Underlined("Eingabe der Belastung  [ kN, kNm ]");
  console.Lines({"", "Lastfall               N                   H                   M"});
  console.Rule("-", 70);
  // Shown only after a socket has been designed. The weight depends on the footing's area, so the
  // dimensions must be confirmed first; during a search it is the area of the starting lengths.
  if (work.SocketDesignCount > 0) ShowSocketWeight(console, SocketWeightOf(work.Socket, work.Size.Area()));

  LoadCases& loads = work.Record.Input.Loads;
  AskLoadRow(console, 7, PermanentLabel, loads.Permanent);
  AskLoadRow(console, 9, LiveLabel, loads.Live);
  console.Locate(11);
  console.Rule("-", 70);
  // Added up only after both rows have been answered, so it includes the loads just typed.
  const Load total = loads.Total();
  console.WriteAt(13, 1, TotalLabel);
  console.WriteAt(13, ColumnOfN, "#####.##", total.N);
  console.WriteAt(13, ColumnOfH, "#####.##", total.H);
  console.LineAt(13, ColumnOfM, "#####.##", total.M);
}

}  // namespace

void AskJobPage(Console& console, Work& work) {
  RepeatUntilConfirmed(console, [&] { return JobPage(console, work); });
}

void AskDimensions(Console& console, Work& work) {
  // X is confirmed before Y begins, and a refusal on the Y page does not bring the X questions
  // back.
  RepeatUntilConfirmed(console, [&] { return XPage(console, work); });
  RepeatUntilConfirmed(console, [&] { return YPage(console, work); });
}

void AskLoads(Console& console, Work& work) {
  // This page returns no verdict, unlike the others: it sets no limits on the loads, and whether
  // they are in balance shows only in the soil check.
  RepeatUntilConfirmed(console, [&] { LoadPage(console, work); });
  console.Clear();
}

}  // namespace dravok::fumo
