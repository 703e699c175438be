/*
 * Lets the user pick the symbol for a section from a numbered list, with the guess of
 * ProposeSectionSymbol as the default. The page is built anew in each round, and the sketch goes
 * to the report only after the choice is confirmed, so discarded rounds leave no trace on paper.
 */
#include "girder/section_symbol_dialog.h"

#include "platform/number_form.h"
#include "toolbox/prompts.h"

namespace dravok::girder {
namespace {

// The numbers typed here are cast straight to SectionSymbol, so list and enumeration must agree.
void WriteSymbolList(TextOut& out) {
  out.Use(Role::Title);
  out.Underlined("Symbol Ausdruck Querschnitt", "-", 5);
  out.Line();
  out.Use(Role::Normal);
  out.Lines({
      "     Symbol Auswahl",
      "     -----------------------------",
      "     kein Symbol              =  0",
      "     Decke / Platte           =  1",
      "     Quadrat                  =  2",
      "     T-Binder                 =  3",
      "     Pi-Platte                =  4",
      "     TT-Binder                =  5",
      "     Rechteck                 =  6",
      "     Hut-Profil               =  7",
      "     Einseitige Konsole       =  8",
      "     Kreuz Profil             =  9",
      "     Wand                     = 10",
      "     -----------------------------",
  });
}

}  // namespace

SectionSymbol ChooseSectionSymbol(Session& session, const SectionDimensions& dimensions) {
  Console& console = session.Screen;
  SectionSymbol symbol = SectionSymbol::None;
  RepeatUntilConfirmed(console, [&] {
    session.ClearToScreenMode();
    WriteSymbolList(console);
    // Set afresh in each round, so the default is again the proposal, not the previous entry.
    auto number = static_cast<float>(ProposeSectionSymbol(dimensions));
    AskDefault(console, "     Gewünschtes Symbol    <{}", number, "> ");
    // The entry is a float: 2.5 and 11 are refused, 10 is the last number taken.
    if (number < 0 || number > static_cast<float>(SectionSymbol::Wall) || !IsWhole(number))
      return Refuse(console);
    symbol = static_cast<SectionSymbol>(TruncateToInt(number));
    return true;
  });
  PrintSectionSymbol(session.Report, symbol);
  return symbol;
}

}  // namespace dravok::girder
