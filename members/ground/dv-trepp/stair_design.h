// The whole calculation of a flight, per metre of width.
#pragma once

#include <optional>

#include "members/ground/dv-trepp/mesh_proposal.h"
#include "members/ground/dv-trepp/stair_geometry.h"
#include "members/ground/dv-trepp/stair_statics.h"
#include "rcdesign/bending.h"
#include "rcdesign/shear.h"
#include "rcdesign/strut_and_tie.h"

namespace dravok::trepp {

inline constexpr ShearRelease StairShearRelease = ShearRelease::Rel0293;

struct StairDesign {
  StairGeometry Geometry;
  StairSlab Slab;
  StairSpan Span;
  StairForces Forces;
  std::optional<BendingResult> Bending;  // nothing without a moment
  std::optional<MeshProposal> Meshes;    // nothing without a bending design
  std::optional<ShearResult> Shear;      // nothing without a support force
  StrutAndTie CorbelCheck;
};

// One corbel with the mean size of both ends. Where the flight has none, its ends themselves bear.
Corbel SupportCorbel(const StairGeometry& geometry, float support_force);

// Throws Fault::Overflow for absurd sizes.
StairDesign DesignStair(const StairGeometry& geometry, const StairSlab& slab, const Materials& materials);

}  // namespace dravok::trepp
