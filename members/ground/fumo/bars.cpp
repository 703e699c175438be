/*
 * Turns a required steel area into a number of bars and a diameter from a fixed list. A search
 * starts from a smallest count and adds bars until a listed diameter suffices; plate and socket
 * differ in the starting count, the legs per bar and the largest diameter allowed.
 */
#include "members/ground/fumo/bars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/error.h"
#include "platform/number_form.h"

namespace dravok::fumo {
namespace {

// Must stay in ascending order for the binary search, and must contain each LargestDiameter in
// use, so that the search finds an entry.
constexpr std::array Diameters{0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 2.0f, 2.5f};  // cm
constexpr int MostBars = 100000;

// Diameters are in cm here.
struct Layout {
  int Count;
  int Legs;
  float LargestDiameter;
};

float AreaOf(float diameter) {
  return 0.785398f * diameter * diameter;
}

Bars BarsOf(int count, int legs, float diameter) {
  return {count, 10 * diameter, AreaOf(diameter) * static_cast<float>(legs * count)};
}

std::optional<float> SmallestDiameter(float required, Layout layout) {
  // Solves n × π/4 × d² = required for d, with 1.27324 = 4/π. For 20 cm² and 14 single-leg bars d
  // is 1.35 cm, which leads to 1.4.
  const float needed = std::sqrt(1.27324f * required / static_cast<float>(layout.Legs * layout.Count));
  if (needed > layout.LargestDiameter) return std::nullopt;
  return *std::ranges::lower_bound(Diameters, needed);
}

// Adds bars to the layout until a diameter is large enough.
float FitLayout(float required, Layout& layout) {
  for (; layout.Count <= MostBars; ++layout.Count) {
    if (const std::optional<float> diameter = SmallestDiameter(required, layout)) return *diameter;
  }
  throw RuntimeError(Fault::Overflow, "Mit diesen Eingaben ist kein Bewehrungsvorschlag möglich.");
}

// Four bars, unless that takes the largest diameter or more.
Bars ProposeSocketBars(float required, Layout larger) {
  const Layout four{4, larger.Legs, larger.LargestDiameter};
  // With 10 cm² and at most 1.4 cm, four two-legged bars need 1.26 cm and so 1.4, which is
  // rejected; five need 1.13 cm and get 1.2.
  if (const std::optional<float> diameter = SmallestDiameter(required, four);
      diameter && *diameter < four.LargestDiameter)
    return BarsOf(four.Count, four.Legs, *diameter);
  const float diameter = FitLayout(required, larger);
  return BarsOf(larger.Count, larger.Legs, diameter);
}

}  // namespace

Bars ProposePlateBars(float required, float width, float spacing) {
  Layout fewest{.Count = TruncateToInt(width / spacing + 1.55f), .Legs = 1, .LargestDiameter = 2.5f};
  const float diameter = FitLayout(required, fewest);
  // The count is worked out again for the chosen diameter and can exceed the one that was fitted:
  // 21 cm² fits 14 bars of 1.4 cm, but 21 / 1.539 + 1.55 = 15.19 gives 15.
  return BarsOf(std::max(TruncateToInt(required / AreaOf(diameter) + 1.55f), fewest.Count), 1, diameter);
}

Bars ProposeHorizontalSocketBars(float required) {
  return ProposeSocketBars(required, {.Count = 5, .Legs = 2, .LargestDiameter = 1.4f});
}

Bars ProposeVerticalSocketBars(float required) {
  return ProposeSocketBars(required, {.Count = 6, .Legs = 2, .LargestDiameter = 2.0f});
}

}  // namespace dravok::fumo
