/*
 * Proposes a socket's wall and depth, designs its horizontal and vertical steel, and works out its
 * load on the plate. The proposals are defaults that the user may change; DesignSocket takes the
 * sizes as they are given and divides by the depth, which must be above 0.
 */
#include "members/ground/fumo/socket.h"

#include <algorithm>

#include "platform/error.h"
#include "rcdesign/materials.h"

namespace dravok::fumo {
namespace {

// The grouted joints on both sides of the column together, and the one below it, in m.
constexpr float JointsAtBottom = 0.1f;
constexpr float JointsAtTop = 0.15f;
constexpr float JointBelow = 0.05f;

constexpr float SoilUnitWeight = 19;  // kN/m³

}  // namespace

float ProposedWall(float column_width) {
  return 0.3333f * column_width + 0.03333f;
}

// With M + DeltaM = 120, N = 300 and a width of 0.40 m this is 0.653 - 0.098 = 0.555 m. Below (M +
// DeltaM) / N = 0.15 * column_width it turns negative, and the caller has to refuse that.
float ProposedDepth(float column_width, const SocketLoads& loads) {
  const float depth =
      column_width * (1.6324f * (loads.M + loads.DeltaM) / (column_width * loads.N) - 0.24486f);
  return std::min(depth, 2 * column_width);
}

float WidthOnPlate(const SocketSize& size) {
  // One wall in all, as half of each lies between the axes.
  const float width = size.ColumnWidth + JointsAtBottom + size.Wall;
  RequireFinite(width);
  return width;
}

SocketResult DesignSocket(const SocketSize& size, const SocketLoads& loads, float beta_s) {
  // A beta_s of 420 gives 24.
  const float steel_stress = beta_s / 17.5f;  // kN/cm²
  const float lever = 0.83333f * size.Depth;
  const float outer_width = 2 * size.Wall + JointsAtBottom + size.ColumnWidth;

  SocketResult result{size, loads, beta_s};
  result.Ho = 1.2f * (loads.M + loads.DeltaM) / size.Depth + 1.2f * loads.H;
  result.Zv = result.Ho * lever / (0.85f * outer_width - size.Wall / 2);
  RequireFinite(outer_width, result.Ho, result.Zv);
  // Two sides share Ho.
  result.AsHorizontal = result.Ho / (2 * steel_stress);
  result.AsVertical = result.Zv / steel_stress;
  result.HorizontalBars = ProposeHorizontalSocketBars(result.AsHorizontal);
  result.VerticalBars = ProposeVerticalSocketBars(result.AsVertical);
  return result;
}

SocketWeight SocketWeightOf(const SocketSize& size, float plate_area) {
  // Counts as a solid block, column and joints included.
  const float side = 2 * size.Wall + JointsAtTop + size.ColumnWidth;
  const float height = size.Depth + JointBelow;
  return {
      .Concrete = side * side * height * ConcreteUnitWeight,
      .SoilCover = std::max(plate_area - side * side, 0.0f) * height * SoilUnitWeight,
  };
}

}  // namespace dravok::fumo
