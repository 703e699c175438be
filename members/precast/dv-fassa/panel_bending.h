// The bending steel that a panel strip of 1 m needs for the wind.
#pragma once

#include <array>

#include "members/precast/dv-fassa/anchor_design.h"
#include "members/precast/dv-fassa/facade.h"

namespace dravok::fassa {

struct BendingCase {
  float Moment = 0;  // kNm/m
  float Steel = 0;   // cm²/m; 999.99 or more where compression steel would be needed
  bool NeedsCompressionSteel = false;
};

struct PanelBending {
  float ConcreteGrade = 0;
  float Span = 0;  // m
  // Pressure; pressure and suction together; peak pressure.
  std::array<BendingCase, 3> Cases;
};

PanelBending FacadePanelBending(const PositionRecord& position, const WindLoads& wind, float concrete_grade);

// The default of the static depth, m.
float UsualStaticDepth(float thickness);

}  // namespace dravok::fassa
