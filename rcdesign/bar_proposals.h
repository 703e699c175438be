#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rcdesign/bending.h"

namespace dravok {

struct BarArrangement {
  int Count = 0;
  int Diameter = 0;  // mm
  float Area = 0;    // cm²
};

// The least steel for a section of this area (m²), in cm².
float MinimumReinforcement(float section_area);

// What the chosen bars have to cover, in cm².
struct BarRequirements {
  float BottomRequirement = 0;
  float TopRequirement = 0;
};

BarRequirements RequiredBars(const BendingResult& bending, float section_area);

// Up to twelve arrangements from the requirement to `surplus_factor` times it, fewest bars first. With
// none in that range, the smallest that covers the requirement; empty if none does.
std::vector<BarArrangement> BarProposals(float requirement, float surplus_factor);

// " 2 Eisen φ 28 = 12.3 cm2"; empty when no bars were chosen.
std::string BarText(const std::optional<BarArrangement>& bars);

}  // namespace dravok
