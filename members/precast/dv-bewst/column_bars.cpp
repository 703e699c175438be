/*
 * Turns a required steel area into bars and the bars of the lower face into stirrups. Proposals
 * and second groups share the same rounding to even counts, and both draw on BarTable, which must
 * stay sorted from thick to thin. An empty optional tells the caller that the input or the section
 * allows no result.
 */
#include "members/precast/dv-bewst/column_bars.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/number_form.h"
#include "rcdesign/section.h"

namespace dravok::bewst {
namespace {

bool IsListedDiameter(float diameter) {
  return std::ranges::any_of(BarTable, [&](const BarSize& size) { return size.Diameter == diameter; });
}

// Rounds up to an even count. For 25 cm² of 28 mm bars, 25 / 6.158 = 4.06 gives 5 and then 6; an
// exact quotient of 4 also gives 6.
float EvenCount(float area, float diameter) {
  const float count = std::floor(area / BarArea(diameter) + 1);
  return 2 * std::floor(count / 2 + 0.5f);
}

// Solves the circle area for the diameter and walks the table from its thin end, so the first hit
// is the thinnest. The count must be positive because it is a divisor.
std::optional<BarGroup> ThinnestBars(float count, float area) {
  const float needed_cm = std::sqrt(4 * area / (std::numbers::pi_v<float> * count));
  for (auto size = BarTable.rbegin(); size != BarTable.rend(); ++size) {
    if (size->Diameter / 10 >= needed_cm) return BarGroup{count, size->Diameter};
  }
  return std::nullopt;
}

}  // namespace

float BarGroup::Area() const {
  return Count * BarArea(Diameter);
}

std::optional<Proposal> ProposeBars(const BarSize& size, float requirement, float perimeter) {
  const float count = std::max(EvenCount(requirement, size.Diameter), 4.0f);
  // 16 cm of the perimeter are not available to bars: with 60 cm, 44 / 7.84 = 5.6, so six bars of
  // 28 mm are refused.
  if (count > (perimeter - 16) / size.Spacing) return std::nullopt;
  return Proposal{{count, size.Diameter}, count * size.UnitWeight};
}

bool IsValidFirstGroup(BarGroup group) {
  return group.Count > 0 && IsWhole(group.Count) && IsListedDiameter(group.Diameter);
}

std::optional<BarGroup> CompleteSecondGroup(BarGroup typed, BarGroup first, float requirement) {
  if (!IsWhole(typed.Count)) return std::nullopt;
  const bool is_bar = typed.Diameter == 0 || IsListedDiameter(typed.Diameter);
  // One percent may be missing: 12.57 cm² still cover 12.69, since 0.99 · 12.69 = 12.56. Further
  // bars are then optional, and 0 bars of 0 mm are a valid answer.
  if (0.99f * requirement <= first.Area()) {
    return typed.Count >= 0 && is_bar ? std::optional(typed) : std::nullopt;
  }

  // A count is given the thinnest bar that covers the rest, whatever diameter was typed with it.
  const float rest = requirement - first.Area();
  if (typed.Count > 0) return ThinnestBars(typed.Count, rest);
  if (typed.Diameter > 0 && is_bar) return BarGroup{EvenCount(rest, typed.Diameter), typed.Diameter};
  return std::nullopt;
}

std::optional<ColumnStirrups> ChooseStirrups(const ColumnDesign& design) {
  const float bars = design.Bottom.First.Count + design.Bottom.Second.Count;
  if (bars < 4) return std::nullopt;
  ColumnStirrups stirrups = bars >= 12  ? ColumnStirrups{3, 15}
                            : bars >= 8 ? ColumnStirrups{2, 20}
                                        : ColumnStirrups{1, 25};
  // The longer side decides: a 50 × 30 column with twelve lower bars gets 15 cm and, in between,
  // 30 cm.
  if (std::max(design.Section.ColumnWidth, design.Section.ColumnDepth) >= 50) {
    stirrups.IntermediateSpacing = 2 * stirrups.Spacing;
  }
  return stirrups;
}

}  // namespace dravok::bewst
