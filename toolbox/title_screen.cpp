/*
 * Writes a program's title page from its description, with the name spaced out and underlined as
 * the heading. It only writes lines from the cursor on; clearing the screen before and waiting for
 * a key after are left to the caller.
 */
#include "toolbox/title_screen.h"

#include "platform/text.h"

namespace dravok {
namespace {

std::string LetterSpaced(std::string_view name) {
  std::string spaced;
  for (const char letter : name) spaced += {letter, ' '};
  // The loop leaves a blank after the last letter, which would lengthen the underline.
  return Trim(spaced);
}

}  // namespace

void WriteTitleScreen(TextOut& out, const ProgramTitle& title) {
  const std::string name = LetterSpaced(std::string(title.Name) + ".EXE");
  out.Line();
  out.Use(Role::Normal);
  out.Rule("=", 75, 1);
  out.Line();
  out.Use(Role::Title);
  out.Underlined(name, "-", title.NameIndent);
  out.Use(title.RoleBelowName);
  out.Lines({"", "                           D R  -  A V O K"});
  out.EmptyLines(title.EmptyLinesBelowBrand);
  out.Line("   Programmname          : {}", title.Name);
  out.Line("   Bearbeitungsstand     : REL {}                                  '{}", title.Release,
           title.ReleaseDate);
  out.Line();
  out.Line("   Kurzbeschreibung : {}", title.Description);
  out.EmptyLines(title.EmptyLinesBelowDescription);
  out.Rule("=", 75, 1);
}

}  // namespace dravok
