/*
 * Clears the screen and writes the message about an unusable file, leaving the cursor below it for
 * the caller.
 */
#include "shell/fatal_screen.h"

namespace dravok::shell {

void ShowFatalScreen(Console& console, std::string_view subject) {
  console.Clear();
  console.Locate(5);
  console.Lines({"         Fataler Fehler :", "         ----------------", ""});
  // A subject must bring its own final blank.
  console.Line("         {}ist nicht vorhanden oder fehlerhaft !", subject);
  console.Lines({"", "         Datei korrigieren oder Sicherung kopieren :", ""});
}

}  // namespace dravok::shell
