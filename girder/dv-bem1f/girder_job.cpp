/*
 * Supplies the cross-section at any position along the girder from a list of sections ordered by
 * position. The list is first completed so that it runs from 0 to the span, then read by linear
 * interpolation. Both functions need at least one section.
 */
#include "girder/dv-bem1f/girder_job.h"

#include <algorithm>
#include <cmath>

namespace dravok::girder::bem1f {

GirderSectionList FromEndToEnd(GirderSectionList list, float span) {
  list.Sections.front().Position = 0;
  if (list.Type == GirderType::Parallel || list.Type == GirderType::DoublePitch) {
    SectionRecord end = list.Sections.front();
    end.Position = span;
    list.Sections.push_back(end);
  }
  return list;
}

SectionBlock SectionAt(const std::vector<SectionRecord>& sections, float position) {
  const auto next = std::ranges::find_if(
      sections, [&](const SectionRecord& section) { return section.Position >= position; });
  if (next == sections.end()) return sections.back().Block;
  if (next == sections.begin()) return next->Block;

  // The previous section lies strictly before the position, as the search took the first one that
  // does not. The divisor is therefore above 0 even where two sections share a position to form a
  // step.
  const SectionRecord& previous = *std::prev(next);
  const float share = (position - previous.Position) / (next->Position - previous.Position);
  SectionBlock block;
  for (const auto field : DimensionFields)
    block.Dimensions.*field =
        std::lerp(previous.Block.Dimensions.*field, next->Block.Dimensions.*field, share);
  for (const auto field : {&SectionBlock::Area, &SectionBlock::Iys, &SectionBlock::Izs})
    block.*field = std::lerp(previous.Block.*field, next->Block.*field, share);
  return block;
}

}  // namespace dravok::girder::bem1f
