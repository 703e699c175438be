// Welded meshes for the slab, with loose bars for what the bottom mesh leaves.
#pragma once

#include <optional>
#include <string_view>

namespace dravok::trepp {

// A part is missing where even the largest of its table is too small.
struct MeshProposal {
  std::optional<float> TopMesh;               // an R mesh, cm²/m
  std::optional<float> BottomMesh;            // a Q mesh, cm²/m
  std::optional<std::string_view> ExtraBars;  // diameter in mm and spacing in cm: "φ14/15"
};

// From the required compression and tension steel, cm²/m.
MeshProposal ProposeMeshReinforcement(float as1, float as2);

}  // namespace dravok::trepp
