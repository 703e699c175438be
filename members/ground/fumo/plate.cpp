/*
 * Turns the soil result's two moments into steel areas and bar proposals. The effective depths
 * come first, as both layers are designed with them.
 */
#include "members/ground/fumo/plate.h"

namespace dravok::fumo {
namespace {

constexpr float SpacingX = 0.15f;  // m
constexpr float SpacingY = 0.20f;

}  // namespace

// A thickness of 0.50 m gives 0.45 and 0.438 m from grade 35 up, and 0.44 and 0.428 m below it.
EffectiveDepths EffectiveDepthsOf(float thickness, const Concrete& concrete) {
  if (concrete.Grade >= 35) return {thickness - 0.05f, thickness - 0.062f};
  return {thickness - 0.06f, thickness - 0.072f};
}

PlateResult DesignPlate(const SoilResult& soil, const Materials& materials) {
  // MX is spread over LY and MY over LX, so the widths below cross over.
  const auto design_layer = [&](float moment, float depth, float width, float spacing) {
    const ground::RequiredSteel steel = ground::RectBendingDesign(moment, depth, width, materials);
    return PlateLayer{steel, ProposePlateBars(steel.Area, width, spacing)};
  };
  const Dimensions& size = soil.Input.Size;
  const EffectiveDepths depths = EffectiveDepthsOf(size.D, materials.Concrete);
  return {
      .Materials = materials,
      .Depths = depths,
      .X = design_layer(soil.MX, depths.X, size.LY, SpacingX),
      .Y = design_layer(soil.MY, depths.Y, size.LX, SpacingY),
  };
}

}  // namespace dravok::fumo
