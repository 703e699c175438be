/*
 * Leads through the socket's input pages, shows the design and then offers to correct it, print it
 * or go back. Column width and loads live in the record and return as defaults, while wall and
 * depth are proposed anew on each pass. The pages must run in their order: the depth's proposal
 * needs a valid width and valid loads. Each finished design is counted and its size kept in Work
 * for the other menu items.
 */
#include "members/ground/fumo/socket_dialog.h"

#include "members/ground/base-slab/slab_report.h"
#include "members/ground/fumo/page_parts.h"
#include "members/ground/fumo/socket_report.h"
#include "platform/number_form.h"
#include "toolbox/box.h"
#include "toolbox/prompts.h"

namespace dravok::fumo {
namespace {

enum class SocketItem { MainMenu, Print, Correct };

float AskSocketSteel(Console& console, FootingRecord& record) {
  float beta_s = 0;
  // Declining repeats the whole page, job and position included, with the last answers as
  // defaults.
  RepeatUntilConfirmed(console, [&] {
    AskJobAndPosition(console, record);
    WriteSocketJoints(console);
    console.EmptyLines(2);
    beta_s = AskSteel(console, record.SteelCode, 0);
  });
  return beta_s;
}

// A refused answer is asked again on an empty screen.
template <class Questions>
void AskUntilValid(Console& console, const Questions& are_valid) {
  // `are_valid` asks the questions as well as checking them, so each call shows them again.
  while (!are_valid()) {
    ShowInputError(console);
    console.Clear();
  }
}

bool AskWidths(Console& console, FootingRecord& record, SocketSize& size) {
  ScreenHeader(console, record);
  console.Line();
  AskValue(console, "Stützenbreite                    [ m ]     : <###.##>", record.SocketColumnWidth);
  size.ColumnWidth = record.SocketColumnWidth;
  // Follows from the width just given, so a wall typed on an earlier pass is replaced by the
  // proposal.
  size.Wall = ProposedWall(size.ColumnWidth);
  AskValue(console, "Wandstärke                       [ m ]     : <###.##>", size.Wall);
  console.Line();
  // The width needs its own test, as a width of 0 still gets a proposed wall of 0.033 m.
  return size.ColumnWidth > 0 && size.Wall > 0;
}

bool AskSocketLoads(Console& console, SocketLoads& loads) {
  console.Underlined("Belastung für Köcherbemessung  [ kN / kNm ]");
  AskValue(console, "             M st                <#####.##>", loads.M);
  AskValue(console, "      delta  M st                <#####.##>", loads.DeltaM);
  AskValue(console, "             N st                <#####.##>", loads.N);
  AskValue(console, "             H st                <#####.##>", loads.H);
  // The answers are already in the record, so refused ones come back as the defaults.
  return loads.AreValid();
}

bool AskDepth(Console& console, const SocketLoads& loads, SocketSize& size) {
  // The loads and the width have been checked by now, so the proposal does not divide by 0. It can
  // still be negative, and accepting it unchanged is then refused below.
  size.Depth = ProposedDepth(size.ColumnWidth, loads);
  console.Line();
  AskValue(console, "Einspanntiefe  t                 [ m ]     : <###.##>", size.Depth);
  return size.Depth > 0;
}

SocketSize AskSizeAndLoads(Console& console, FootingRecord& record) {
  SocketSize size;
  RepeatUntilConfirmed(console, [&] {
    AskUntilValid(console, [&] { return AskWidths(console, record, size); });
    AskUntilValid(console, [&] { return AskSocketLoads(console, record.SocketLoad); });
    AskUntilValid(console, [&] { return AskDepth(console, record.SocketLoad, size); });
    // Runs before the confirmation; a declined pass is overwritten by the next one.
    record.Input.Size.Bx = record.Input.Size.By = WidthOnPlate(size);
  });
  return size;
}

SocketResult AskAndDesignSocket(Console& console, Work& work) {
  const float beta_s = AskSocketSteel(console, work.Record);
  const SocketSize size = AskSizeAndLoads(console, work.Record);
  const SocketResult socket = DesignSocket(size, work.Record.SocketLoad, beta_s);
  // Count and size change only once DesignSocket has returned, so an error in it leaves the last
  // socket in place.
  ++work.SocketDesignCount;
  work.Socket = size;
  console.Clear();
  ShowSocket(console, socket);
  WaitForKey(console);
  return socket;
}

SocketItem AskSocketItem(Console& console, const FootingRecord& record) {
  while (true) {
    ScreenHeader(console, record);
    console.Locate(7);
    console.Lines({
        "             Weiterarbeit :",
        "             ------------------------------------",
        "             Zurück zum Hauptmenue            = 0",
        "             Ausdruck Köcher-Bemessung        = 1",
        "             Korrektur Köcher-Bemessung       = 2",
        "             ------------------------------------",
        "             Eingabe (0/1/2)                  = ",
    });
    DrawBox(console, {.Row = 5, .Column = 9, .Height = 10, .Width = 45});
    console.Locate(13, 49);
    const float answer = console.AskNumber("");
    // The range is tested before rounding: 1.6 counts as 2, but 2.3 is asked again. SocketItem
    // must keep the order of the menu's numbers.
    if (answer >= 0 && answer <= 2) return static_cast<SocketItem>(RoundToInt(answer));
  }
}

}  // namespace

void RunSocketDesign(Session& session, Work& work) {
  SocketResult socket;
  // Makes the first design run like a correction.
  SocketItem item = SocketItem::Correct;
  while (item == SocketItem::Correct) {
    socket = AskAndDesignSocket(session.Screen, work);
    item = AskSocketItem(session.Screen, work.Record);
  }
  // The socket is the one from the last pass. PrintSocket leaves its page open, and
  // EndPageWithComments has to follow to close it.
  if (item == SocketItem::Print && AskToPrint(session, work.Record)) {
    PrintSocket(session.Report, work.Record.Input.Position, socket);
    EndPageWithComments(session, work.Record);
  }
}

}  // namespace dravok::fumo
