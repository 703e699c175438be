/*
 * Turns the dimensions of a section into the few lengths the designs work with, and a bar diameter
 * into its area.
 */
#include "rcdesign/section.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dravok {

float SteelCentroidDistance(float depth) {
  if (depth <= 12) return 3;
  if (depth <= 20) return 4;
  // 8 % of the depth, rounded to whole centimetres: 60 cm gives 4.8 and so 5. Without the clamp,
  // 50 cm would give 4.
  return std::clamp(std::floor(0.08f * depth + 0.5f), 5.0f, 15.0f);
}

WorkingSection WorkingSectionOf(const SectionDimensions& dimensions, float design_width) {
  return {
      .Bo = dimensions.TopWidth,
      .Do = dimensions.TopDepth + dimensions.TopHaunch / 2,
      .Bu = design_width,
      .D = dimensions.Depth,
      .StaticDepth = dimensions.Depth - SteelCentroidDistance(dimensions.Depth),
  };
}

float BottomOrWebWidth(const SectionDimensions& dimensions) {
  return dimensions.BottomWidth > 0 ? dimensions.BottomWidth : dimensions.WebWidth;
}

float BarArea(float diameter_mm) {
  const float diameter_cm = diameter_mm / 10;
  return std::numbers::pi_v<float> * diameter_cm * diameter_cm / 4;
}

}  // namespace dravok
