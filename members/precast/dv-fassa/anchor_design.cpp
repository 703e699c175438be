/*
 * Designs the fastenings of a suspended panel from its size, position and weight.
 * FacadeAnchorDesign fills the design step by step: wind, weight, panel anchor, and then the
 * fastenings, which read the three results before them. The anchor's installation height sets the
 * lever arms, these set the forces at top and bottom, and the lower force selects the stock parts.
 * Panels whose heights or opening do not fit keep their weight and anchor but get no fastenings.
 */
#include "members/precast/dv-fassa/anchor_design.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/number_form.h"
#include "rcdesign/materials.h"

namespace dravok::fassa {
namespace {

// Horizontal over vertical force in the panel anchor, which hangs at 17.5°.
constexpr float AnchorSlope = 0.3153f;
// Typed heights that cancel may leave this much in single precision.
constexpr float RoundingRest = 1e-5f;

// The heights are for a large, a medium and a small wall distance.
struct AnchorSize {
  float LoadStep;
  std::array<float, 3> InstallationHeights;  // of an anchor on an embedded part
  int ScrewSize;
  std::string_view Channel;
  std::array<float, 3> EmbedmentHeights;
};

// Must stay sorted by load step, because the search takes the first entry that is large enough.
constexpr std::array<AnchorSize, 7> AnchorSizes{{
    {5, {0.78f, 0.63f, 0.55f}, 10, "38/17", {0.48f, 0.4f, 0.23f}},
    {7.5f, {0.78f, 0.63f, 0.55f}, 12, "40/22", {0.5f, 0.38f, 0.23f}},
    {11, {0.78f, 0.63f, 0.55f}, 16, "50/30", {0.51f, 0.42f, 0.25f}},
    {15, {0.87f, 0.72f, 0.55f}, 16, "54/33", {0.51f, 0.42f, 0.22f}},
    {18, {0.87f, 0.72f, 0.65f}, 20, "54/33", {0.6f, 0.44f, 0.24f}},
    {21, {0.87f, 0.72f, 0.65f}, 20, "54/33", {0.67f, 0.47f, 0.26f}},
    {30, {0.87f, 0.72f, 0.65f}, 22, "55/42", {0.63f, 0.46f, 0.28f}},
}};

const AnchorSize& SizeFor(float load) {
  for (const AnchorSize& size : AnchorSizes) {
    // A load equal to a step moves on to the next one, so 5 kN get the 7.5 step. From 30 kN on the
    // last entry is returned, which PanelAnchor then reports as overloaded.
    if (size.LoadStep > load) return size;
  }
  return AnchorSizes.back();
}

// A distance right on a limit counts as the larger class for an embedded part, else as the smaller.
size_t DistanceClass(AnchorType type, float wall_distance) {
  const auto reaches = [&](float limit) {
    return type == AnchorType::EmbeddedPart ? wall_distance >= limit : wall_distance > limit;
  };
  // The result is an index into the height arrays. At exactly 0.15 m an embedded part gets 0,
  // another anchor 1.
  if (reaches(0.15f)) return 0;
  return reaches(0.1f) ? 1 : 2;
}

// The limits belong to the smaller part: 5.1 kN still get 38/17.
StockPart LowerChannel(float force) {
  if (force > 8.4f) return {">40/22!", true};
  if (force > 5.1f) return {"40/22", true};
  if (force > 3.57f) return {"38/17", true};
  return {"28/15", false};
}

StockPart WindAnchor(float force) {
  if (force > 6.3f) return {">6.0!", true};
  if (force > 5.1f) return {"6.0", true};
  if (force > 3.57f) return {"5.0", true};
  return {force > 2.55f ? "3.5" : "2.5", false};
}

// Classes between whole numbers take the higher pressure: 1.2 gives 0.8 kN/m², with 0.56 suction
// and 1.6 at the peak.
WindLoads WindOn(float height_class) {
  const float q = height_class <= 1 ? 0.5f : height_class <= 2 ? 0.8f : 1.1f;
  return {q, 0.7f * q, 2 * q};
}

// Wind and weight are shared by two fastenings at the top and two at the bottom; a pilaster has one of each.
AnchorForces ForcesOn(const Panel& panel, const AnchorDesign& design, float lever, float h2) {
  const WindLoads& wind = design.Wind;
  const float g = design.Weight;
  // Wind acts on the full outline, opening included, although the weight leaves the opening out.
  const float area = panel.Position.Area();
  const float pressure = -wind.Pressure * area / 4;
  const float suction_load = panel.Kind == PanelKind::Corner ? wind.PeakPressure : 1.2f * wind.Suction;
  const float suction = suction_load * area / 4 * (panel.Position.IsBand() ? 2.0f : 1.0f);
  // The weight pushes the panel towards the wall with G · slope / 2 on each side, split by the
  // lever rule. For 19.5 kN, a lever of 2.3 m and H2 = 0.53 m, 0.708 kN go to the bottom and 2.366
  // to the top, together 3.074. Both shares are subtracted because pressure is negative.
  const float e2 = g / (2 * lever) * AnchorSlope * h2;
  const float e3 = g / (2 * lever) * AnchorSlope * (lever - h2);
  // The forces are worked out as quarters, and a pilaster has one fastening where others have two,
  // so each carries double.
  const float factor = panel.Kind == PanelKind::Pilaster ? 2 : 1;
  return {
      .PressureBottom = factor * (pressure - e2),
      .PressureTop = factor * (pressure - (1 - h2 / lever) * g * AnchorSlope / 2),
      .SuctionBottom = factor * (suction - e2),
      .SuctionTop = factor * (suction - e3),
  };
}

std::optional<Fastenings> DesignFastenings(const Panel& panel, const AnchorDesign& design) {
  const PositionRecord& position = panel.Position;
  const float lever = position.Height - (position.ScrewDistance + position.SupportDistance);
  // H2 is 0 for an anchor on a dowel or channel, whose installation height is 0.1 m, so its weight
  // acts at the top alone.
  const float h2 = design.Anchor.InstallationHeight - 0.1f;
  const float h3 = lever - h2;
  // Has to come before the forces, which divide by the lever. H3 may fall slightly below zero,
  // because heights that cancel on paper need not do so in single precision.
  if (position.OpeningArea() > position.Area() || lever < RoundingRest || h3 < -RoundingRest)
    return std::nullopt;

  const AnchorForces forces = ForcesOn(panel, design, lever, h2);
  // Pressure may be the larger load despite its sign, and the bolt formula needs a force that is
  // not negative.
  const float lower_force = std::max(std::abs(forces.PressureBottom), std::abs(forces.SuctionBottom));
  const bool needs_strap = forces.PressureTop > 0.05f || forces.SuctionTop > 0.05f;
  return Fastenings{h2, h3, forces, needs_strap, ChooseLowerFastening(lower_force)};
}

}  // namespace

PanelAnchor ChoosePanelAnchor(float load, AnchorType type, float wall_distance) {
  const AnchorSize& size = SizeFor(load);
  const size_t column = DistanceClass(type, wall_distance);
  // Screw, channel and embedment height keep their empty defaults here.
  if (type == AnchorType::EmbeddedPart) return {load, size.LoadStep, size.InstallationHeights[column]};
  return {load, size.LoadStep, 0.1f, size.ScrewSize, size.Channel, size.EmbedmentHeights[column]};
}

LowerFastening ChooseLowerFastening(float force) {
  // A force of 13.2 kN gives 17.3 + 0.555, cut to 17 mm. Small forces end at the minimum of 8 mm.
  const int bolt_diameter = std::max(TruncateToInt(10 * std::sqrt(force / 4.41f) + 0.555f), 8);
  return {bolt_diameter, LowerChannel(force), WindAnchor(force)};
}

AnchorDesign FacadeAnchorDesign(const Panel& panel) {
  const PositionRecord& position = panel.Position;
  AnchorDesign design{WindOn(position.HeightClass)};
  design.Weight = (position.Area() - position.OpeningArea()) * position.Thickness * ConcreteUnitWeight;
  const float anchors = panel.Kind == PanelKind::Pilaster ? 1 : 2;
  // Uses the weight set just above: 0.98 · 19.5 / 2 = 9.56 kN per anchor leads to the 11 kN step.
  design.Anchor = ChoosePanelAnchor(0.98f * design.Weight / anchors, panel.Anchor, position.WallDistance);
  design.Fastenings = DesignFastenings(panel, design);
  return design;
}

}  // namespace dravok::fassa
