#include "girder/dv-bem1f/member_dialog.h"

#include "toolbox/prompts.h"

namespace dravok::girder::bem1f {
namespace {

std::optional<Notch> NotchPage(Console& console) {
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
  return notch;
}

}  // namespace

std::optional<Notch> AskNotch(Console& console, const GirderJob& job) {
  while (true) {
    std::optional<Notch> notch;
    RepeatUntilConfirmed(console, [&] { notch = NotchPage(console); });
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
