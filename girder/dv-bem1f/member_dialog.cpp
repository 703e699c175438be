#include "girder/dv-bem1f/member_dialog.h"

#include "toolbox/prompts.h"

namespace dravok::girder::bem1f {
namespace {

// Asked again from the start on a correction. Only the sizes of a notch are confirmed: any answer but yes
// ends the page at once.
std::optional<Notch> NotchPage(Console& console) {
  while (true) {
    console.Clear();
    console.Use(Role::Title);
    console.Line();
    console.Underlined("Trägerenden");
    console.Line();
    console.Use(Role::Normal);
    if (!IsYes(console.AskText("Liegen ausgeklinkte Trägerenden vor ? (j/n) "))) return std::nullopt;
    Notch notch;
    console.Line();
    notch.Height = console.AskNumber("Höhe der Ausklinkung  [cm] = ");
    console.Line();
    notch.Length = console.AskNumber("Länge der Ausklinkung [cm] = ");
    if (!WantsCorrection(console)) return notch;
  }
}

}  // namespace

std::optional<Notch> AskNotch(Console& console, const GirderJob& job) {
  while (true) {
    const std::optional<Notch> notch = NotchPage(console);
    if (!notch || NotchFits(job, *notch)) return notch;
    ShowInputError(console);
  }
}

bool WantsPrecastChecks(Console& console) {
  std::string answer;
  RepeatUntilConfirmed(console, [&] {
    console.Clear();
    console.Use(Role::Title);
    console.Underlined("Fertigteil-Binder");
    console.Line();
    console.Use(Role::Normal);
    console.Line("Sollen Kippsicherheit, Montageanker und -lager für");
    answer = console.AskText("       Fertigteillösung untersucht werden ?         (j/n) ");
  });
  return !IsNo(answer);
}

}  // namespace dravok::girder::bem1f
