/*
 * Opens the work on an order at the console: an introduction, the choice of lists, then the order
 * itself. A number or typed name that fails its check is asked for again. The order list has to be
 * loaded first, because the number is looked up in it and a known one brings its stored record.
 * The flags for a new order and for printing steer what the program does afterwards.
 */
#include "members/precast/dv-fassa/order_dialog.h"

#include "members/precast/dv-fassa/facade_sketch.h"
#include "platform/record.h"
#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::fassa {
namespace {

constexpr std::string_view ProjectPrompt = "BAUVORHABEN                         : ";

std::string AskOrderNumber(Console& console, const OrderFile& orders) {
  while (true) {
    std::string number = AsStored(console.AskText("AUFTRAGSNUMMER (3 ZIFFERN)          : "));
    // The substitute has to pass CanHoldOrder as well; if it fails, the question comes back.
    if (number.empty()) number = "123";
    if (CanHoldOrder(orders, number)) return number;
    ShowInputError(console);
  }
}

std::string AskProjectName(Console& console) {
  while (true) {
    if (std::string name = AsStored(console.AskText(ProjectPrompt)); CanBeQuoted(name)) return name;
    ShowInputError(console);
  }
}

}  // namespace

void ShowIntroduction(Console& console) {
  console.Clear();
  console.Lines({"<Dravok>", "            *  F A S S A D E N A U F H A E N G U N G  *"});
  console.Rule("=", 43);
  console.Lines({
      "           Aufgehangene Betonfertigteil - Fassadenplatten",
      "    Einzelne Platten oder untereinander verschiftete Fassadenbänder",
      "",
  });
  WriteScreenSketch(console);
  WaitForKey(console);
}

bool WantsServiceLists(Session& session) {
  Console& console = session.Screen;
  console.Clear();
  console.Lines({
      session.Report.Heading.Letterhead[0],
      "AUF WUSCH DIENSTLEISTUNGSPROGRAMM",
      "   IST DIES NICHT GEWÜNSCHT BEGINNT BERECHNUNGSTEIL !",
      "",
      "DIENSTLEISTUNGSPROGRAMM DATEIEN AUSFÜHREN ?",
  });
  console.Rule("-", 43);
  return IsYes(console.AskText("            (JA=J, NEIN=RET)        : "));
}

void AskOrder(Console& console, Desk& desk) {
  const std::string number = AskOrderNumber(console, desk.Orders);
  const OrderRecord* stored = FindOrder(desk.Orders, number);
  desk.OrderIsNew = stored == nullptr;
  // The record is copied, so edits to desk.Order leave the entry in desk.Orders alone.
  desk.Order = desk.OrderIsNew ? OrderRecord{number} : *stored;
  // A name of one character or none counts as missing, in a stored order too, and is asked for.
  if (Width(desk.Order.ProjectName) > 1) {
    console.Line("{}{}", ProjectPrompt, desk.Order.ProjectName);
  } else {
    desk.Order.ProjectName = AskProjectName(console);
  }
  desk.Prints = IsYes(console.AskText("AUTOMATISCHE DRUCKERAUSGABE (EIN=J) : "));
}

}  // namespace dravok::fassa
