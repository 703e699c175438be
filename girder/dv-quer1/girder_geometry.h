#pragma once

#include <optional>
#include <string_view>

#include "girder/girder_section.h"

namespace dravok::girder::quer1 {

// A place that the girder's type gives to a section.
struct FixedPlace {
  float Position;  // m
  std::string_view Name;
  std::string_view PrintedName;
};

struct GirderGeometry {
  float Span = 0;  // effective, m
  GirderType Type = GirderType::Parallel;
  int SectionCount = 0;

  // Sections count from 1. Nothing for the inner sections of a free form.
  std::optional<FixedPlace> PlaceOf(int number) const;
};

}  // namespace dravok::girder::quer1
