/*
 * Asks for the girder's clear span and bearing length and shows the effective span that follows.
 * Each length must be positive by itself before the caller's test judges the two together.
 */
#include "girder/span_dialog.h"

#include "toolbox/prompts.h"

namespace dravok::girder {
namespace {

void AskLength(Console& console, std::string_view layout, float& length) {
  console.Line();
  while (true) {
    AskDefault(console, layout, length, "> ");
    if (length > 0) return;
    ShowInputError(console);
  }
}

}  // namespace

void BeginSpanPage(Session& session, std::string_view title) {
  session.ClearToScreenMode();
  Console& console = session.Screen;
  console.Use(Role::Title);
  console.Underlined(title);
  console.Line();
  console.Use(Role::Normal);
}

// If `accepts` refuses, both lengths are asked for again, with those just entered as defaults. The
// effective span is written only once it is accepted.
void AskSpan(Console& console, SpanGeometry& span, bool (*accepts)(float effective_span)) {
  while (true) {
    AskLength(console, "Lichte Spannweite          [ m ]   <{}", span.ClearSpan);
    AskLength(console, "Auflagerlänge              [ m ]   <{}", span.GirderBearingLength);
    if (accepts(span.EffectiveSpan())) return WriteEffectiveSpan(console, span);
    ShowInputError(console);
  }
}

void WriteEffectiveSpan(TextOut& out, const SpanGeometry& span) {
  out.Line();
  out.Line("Trägerlänge = Rechnerische Stützweite  =###.## m", span.EffectiveSpan());
  out.Line();
}

}  // namespace dravok::girder
