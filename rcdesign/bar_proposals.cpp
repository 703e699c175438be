/*
 * Turns a bending result into required steel areas and these into lists of bars. RequiredBars
 * raises the calculated areas to minimum values, BarProposals searches for arrangements that cover
 * one such area, and BarText words the chosen one.
 */
#include "rcdesign/bar_proposals.h"

#include <algorithm>

#include "platform/number_form.h"
#include "platform/text.h"
#include "platform/text_out.h"

namespace dravok {

float MinimumReinforcement(float section_area) {
  return 1400 * section_area / 100 / 2;
}

BarRequirements RequiredBars(const BendingResult& bending, float section_area) {
  // The floor of 0.6 cm² governs small sections; 0.15 m² already needs 1.05 cm².
  const float minimum = std::max(MinimumReinforcement(section_area), 0.6f);
  const float bottom = std::max(bending.AS2, minimum);
  const float constructive_top = std::max(0.2f * bottom - minimum, minimum);
  return {bottom, bending.AS1 > minimum ? bending.AS1 : constructive_top};
}

std::vector<BarArrangement> BarProposals(float requirement, float surplus_factor) {
  const size_t most_proposals = 12;
  std::vector<BarArrangement> proposals;
  std::optional<BarArrangement> smallest;
  for (int count = 2; count <= 99; ++count) {
    // Thick bars come first within a count. For 10 cm² and a factor of 1.4 the list begins with 2
    // φ28, 4 φ20 and 5 φ16.
    for (const int diameter : {28, 25, 20, 16, 14, 12, 10, 8, 6}) {
      const BarArrangement bars{count, diameter,
                                static_cast<float>(count) * BarArea(static_cast<float>(diameter))};
      if (bars.Area < requirement) continue;
      // Noted before the surplus check, as a fallback for an empty range: 0.3 cm² with a factor of
      // 1.4 allows 0.42, yet the least arrangement, 2 φ6, has about 0.57.
      if (!smallest || bars.Area < smallest->Area) smallest = bars;
      if (bars.Area <= surplus_factor * requirement) proposals.push_back(bars);
      if (proposals.size() == most_proposals) return proposals;
    }
  }
  if (proposals.empty() && smallest) proposals.push_back(*smallest);
  return proposals;
}

std::string BarText(const std::optional<BarArrangement>& bars) {
  if (!bars) return {};
  return Format("{} Eisen φ{} ={} cm2", NumberText(bars->Count), NumberText(bars->Diameter),
                Left(NumberText(bars->Area), 5));
}

}  // namespace dravok
