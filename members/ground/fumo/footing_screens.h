// The results of the footing's three stages on the screen.
#pragma once

#include <optional>

#include "members/ground/fumo/footing_design.h"
#include "platform/console.h"

namespace dravok::fumo {

// For a footing that cannot carry its load; without a reason when no size was found.
void ShowChangeSystem(Console& console, std::optional<Imbalance> reason);

// Stops at an eccentricity that is not allowed and returns false. Too high a pressure only warns.
bool ShowSoilResult(Console& console, const SoilResult& soil);

void ShowPlate(Console& console, const PlateResult& plate);

// The upper part of the page that asks for the column strip's ratio.
void ShowPunchingStress(Console& console, const PunchingStress& stress);
void ShowPunchingLimits(Console& console, const PunchingResult& punching);

}  // namespace dravok::fumo
