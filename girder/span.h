#pragma once

#include <string_view>

#include "platform/record.h"

namespace dravok::girder {

inline constexpr std::string_view SpanGeometryFile = "traegerl.1ft";

// Positions closer than this (m) are the same: a typed 7.4 must meet the span 7.2 + 0.3 · 2/3.
inline constexpr float LengthTolerance = 0.0001f;

struct SpanGeometry {
  float ClearSpan = 0;            // m
  float GirderBearingLength = 0;  // m

  // Each support force acts a third into its bearing.
  float EffectiveSpan() const { return GirderBearingLength * 2 / 3 + ClearSpan; }
};

// As defaults, whatever their values.
SpanGeometry ReadSpanGeometry(RecordReader in);
// To design with: the file is damaged unless both lengths are positive.
SpanGeometry ReadValidSpanGeometry(RecordReader in);
void WriteSpanGeometry(RecordWriter& out, const SpanGeometry& span);

}  // namespace dravok::girder
