/*
 * Asks for the two supports and the span on one page and repeats the page until the user confirms
 * it. The result carries the supports and the effective span but no loads.
 */
#include "girder/dv-einft/support_dialog.h"

#include <optional>

#include "girder/span_dialog.h"
#include "toolbox/prompts.h"

namespace dravok::girder::einft {
namespace {

std::optional<Support> AskSupport(Console& console, std::string_view prompt) {
  const float answer = console.AskNumber(prompt);
  if (answer == 0) return Support::Hinged;
  if (answer == 1) return Support::Fixed;
  return std::nullopt;
}

LoadedGirder AskSupports(Console& console) {
  console.Lines({"Auflagerbedingungen : gelenkig=0, eingespannt=1", ""});
  // Both supports are asked for before either is judged, so one wrong answer repeats both.
  while (true) {
    const std::optional<Support> left = AskSupport(console, "Auflager links  (0/1) = ");
    const std::optional<Support> right = AskSupport(console, "Auflager rechts (0/1) = ");
    console.Line();
    if (left && right) return {*left, *right};
    ShowInputError(console);
  }
}

}  // namespace

LoadedGirder InputSpanGeometry(Session& session, SpanGeometry& span) {
  LoadedGirder girder;
  RepeatUntilConfirmed(session.Screen, [&] {
    BeginSpanPage(session, "Einfeldträger Schnittgrößenermittlung");
    girder = AskSupports(session.Screen);
    AskSpan(session.Screen, span, IsComputableSpan);
  });
  // Set after the loop, because each round replaces the whole girder with a new one.
  girder.EffectiveSpan = span.EffectiveSpan();
  return girder;
}

}  // namespace dravok::girder::einft
