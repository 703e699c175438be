/*
 * Keeps the span in a file as two lengths, followed by the effective span that results from them.
 */
#include "girder/span.h"

#include <cmath>

namespace dravok::girder {

SpanGeometry ReadSpanGeometry(RecordReader in) {
  SpanGeometry span;
  // Read and then dropped, since EffectiveSpan() works it out anew: 7.2 + 0.3 · 2 / 3 = 7.4.
  float stored_effective_span = 0;
  in.Read(span.ClearSpan, span.GirderBearingLength, stored_effective_span);
  return span;
}

SpanGeometry ReadValidSpanGeometry(RecordReader in) {
  const SpanGeometry span = ReadSpanGeometry(in);
  in.Require(span.ClearSpan > 0 && span.GirderBearingLength > 0 && std::isfinite(span.EffectiveSpan()));
  return span;
}

void WriteSpanGeometry(RecordWriter& out, const SpanGeometry& span) {
  out.Values(span.ClearSpan, span.GirderBearingLength, span.EffectiveSpan());
}

}  // namespace dravok::girder
