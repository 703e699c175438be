/*
 * Shows a calculated wall as a series of screens, each held until a key is pressed and then
 * cleared. ShowWallResult sets the order: sliding, the load cases in two pairs, and last the
 * section table shared with the printout. The result is only read, so it can be shown again as
 * often as wanted.
 */
#include "members/ground/dv-wink/wall_screens.h"

#include "members/ground/base-slab/slab_report.h"
#include "members/ground/dv-wink/wall_report.h"
#include "toolbox/prompts.h"

namespace dravok::wink {
namespace {

void EndScreen(Console& console) {
  WaitForKey(console);
  console.Clear();
}

void ShowSliding(Console& console, const SlidingCase& sliding) {
  std::string_view verdict;
  if (sliding.Safety) {
    verdict = *sliding.Safety >= RequiredSlidingSafety ? "   >  1.5" : "   <  1.5";
  } else {
    // The message comes first; the line below then shows dashes and no verdict.
    ErrorTrapHandler(console, {Fault::IllegalValue, "Ohne Horizontalkraft gibt es keine Gleitsicherheit."});
  }
  console.Line("{}  ###.###{}", sliding.Label, ValueOrDashes(sliding.Safety), verdict);
  console.Line();
}

void ShowLoadCase(Console& console, const LoadCase& load_case) {
  const BaseCheck& base = load_case.Base;
  // Only a load that does not press the base down lacks an eccentricity. One that is merely too
  // large is still shown, and just the note on the gaping joint follows.
  if (!base.Eccentricity)
    ErrorTrapHandler(console, {Fault::IllegalValue, "Die Summe der Vertikallasten muß größer als 0 sein."});
  console.Line("LF {}  :  {}", load_case.Number, load_case.Label);
  console.Line();
  if (!base.Stress) console.Lines({"        - Klaffende Fuge : ", ""});
  console.Line("    vorh. E = ###.## m  {}  zul. E = ###.## m  ! ", ValueOrDashes(base.Eccentricity),
               base.Stress ? "<" : ">", base.Allowable);
  console.Line();
  if (base.Stress) {
    console.Line("                 Sigma 1 = #####.###  Kn/m^2", -base.Stress->Largest);
    console.Line("                 Sigma 2 = #####.###  Kn/m^2", -base.Stress->Smallest);
    console.Line();
  }
  console.Rule("-", 46);
  console.Line();
}

void WarnIfOverloaded(Console& console, const SectionResult& section) {
  ground::WarnOfCompressionSteel(console, section.Steel,
                                 "D R U C K B E W E H R U N G  E R F O R D E R L I C H  !");
}

void ShowSections(Console& console, const WallResult& result) {
  console.Underlined("Momente, Normalkräfte und erf. Bewehrung");
  console.Line();
  WriteSections(console, result, {.LabelWidth = 23});
}

}  // namespace

void ShowWallResult(Console& console, const WallResult& result) {
  // Only the first screen needs this; the later ones start on what EndScreen has cleared.
  console.Clear();
  console.Underlined("Vorhandene Gleitsicherheit");
  console.Line();
  for (const SlidingCase& sliding : result.Sliding) ShowSliding(console, sliding);
  EndScreen(console);

  console.Underlined("Lastausmitten und Bodenpressungen");
  console.Line();
  // Cases are picked by index, two to a screen. A further case would be printed by the loop in
  // PrintResults but would need its own line here.
  ShowLoadCase(console, result.Cases[0]);
  ShowLoadCase(console, result.Cases[1]);
  EndScreen(console);

  // The warnings come before the table of ShowSections, so they are seen ahead of the steel areas
  // they concern.
  WarnIfOverloaded(console, result.Toe);
  ShowLoadCase(console, result.Cases[2]);
  ShowLoadCase(console, result.Cases[3]);
  WarnIfOverloaded(console, result.Heel);
  WarnIfOverloaded(console, result.Stem);
  EndScreen(console);

  ShowSections(console, result);
  EndScreen(console);
}

}  // namespace dravok::wink
