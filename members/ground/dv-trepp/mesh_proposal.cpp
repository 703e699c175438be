#include "members/ground/dv-trepp/mesh_proposal.h"

#include <algorithm>
#include <array>
#include <span>

namespace dravok::trepp {
namespace {

// All three tables are in cm²/m and ascend.
constexpr std::array RMeshes{1.31f, 1.88f, 2.21f, 2.57f, 3.17f, 3.77f, 4.43f, 5.13f, 5.89f};
constexpr std::array QMeshes{1.31f, 1.88f, 2.21f, 2.57f, 3.77f, 5.13f};

struct BarSet {
  float Area;
  std::string_view Text;
};

// clang-format off
constexpr auto BarSets = std::to_array<BarSet>({
    {1.41f, "φ6/20"},   {1.88f, "φ6/15"},   {2.51f, "φ8/20"},   {3.35f, "φ8/15"},
    {3.93f, "φ10/20"},  {5.24f, "φ10/15"},  {7.54f, "φ12/15"},  {10.26f, "φ14/15"},
    {13.4f, "φ16/15"},  {20.11f, "φ16/10"}, {20.94f, "φ20/15"}, {31.42f, "φ20/10"},
    {32.72f, "φ25/15"}, {41.05f, "φ28/15"}, {49.09f, "φ25/10"}, {61.58f, "φ28/10"},
});
// clang-format on

std::optional<float> SmallestMeshAbove(std::span<const float> meshes, float requirement) {
  for (const float area : meshes) {
    if (area > requirement) return area;
  }
  return std::nullopt;
}

std::optional<std::string_view> SmallestBarSetAbove(float requirement) {
  for (const BarSet& bars : BarSets) {
    if (bars.Area > requirement) return bars.Text;
  }
  return std::nullopt;
}

}  // namespace

MeshProposal ProposeMeshReinforcement(float as1, float as2) {
  // The bottom mesh is also the transverse steel, which has to be a fifth of the main steel.
  const float fifth = 0.2f * as2;
  const std::optional<float> bottom = SmallestMeshAbove(QMeshes, fifth);
  return {
      .TopMesh = SmallestMeshAbove(RMeshes, std::max(as1, fifth)),
      .BottomMesh = bottom,
      .ExtraBars = SmallestBarSetAbove(as2 - bottom.value_or(0)),
  };
}

}  // namespace dravok::trepp
