#pragma once

#include <string_view>

#include "girder/span.h"
#include "toolbox/session.h"

namespace dravok::girder {

// Clears the screen, switches to the graphics mode and shows the underlined title.
void BeginSpanPage(Session& session, std::string_view title);

// Asks for both lengths, with `span` as their defaults, until `accepts` takes the effective span.
void AskSpan(Console& console, SpanGeometry& span, bool (*accepts)(float effective_span));

void WriteEffectiveSpan(TextOut& out, const SpanGeometry& span);

}  // namespace dravok::girder
