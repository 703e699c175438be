#include "shell/dv-text/doc_screens.h"

#include "platform/text.h"
#include "shell/fatal_screen.h"
#include "shell/frames.h"
#include "toolbox/prompts.h"

namespace dravok::text {

void ShowDocFooter(Console& console) {
  console.Clear();
  shell::DrawFrame(console, {.Row = 19, .Column = 4, .Height = 3, .Width = 73});
  console.SetColour(TextColour);
  console.WriteAt(20, 6, "      Menü Dokumentationen und Beschreibungen Statik   REL 4/93");
}

float AskFromList(Console& console, std::span<const std::string_view> rows, int answer_column) {
  ShowDocFooter(console);
  console.SetColour(HeaderColour);
  console.LineAt(1, 1, "     Bitte auswählen :  Programmname   Beschreibung         Kennziffer");
  console.Rule("-", 65, 5);
  console.SetColour(TextColour);
  for (const std::string_view row : rows) console.Line(row);
  console.SetColour(HeaderColour);
  console.Rule("-", 65, 5);
  console.Write("     Ihre Wahl :  bitte geben Sie Kennziffer ein (0 für Ende)");
  console.Tab(answer_column);
  return console.AskNumber("");
}

void FatalFileError(Console& console, const RuntimeError& error) {
  shell::ShowFatalScreen(console, "Datei ");
  console.WriteAt(MessageRow + 1, 1, Left(error.what(), ScreenColumns));
  WaitForKey(console);
}

}  // namespace dravok::text
