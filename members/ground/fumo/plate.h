// The bottom reinforcement of the footing's plate.
#pragma once

#include "members/ground/base-slab/rect_bending.h"
#include "members/ground/fumo/bars.h"
#include "members/ground/fumo/soil_pressure.h"

namespace dravok::fumo {

// In m; the X bars are the lower layer.
struct EffectiveDepths {
  float X = 0;
  float Y = 0;
};

EffectiveDepths EffectiveDepthsOf(float thickness, const Concrete& concrete);

// For the plate's whole width.
struct PlateLayer {
  ground::RequiredSteel Steel;
  Bars Proposal;
};

struct PlateResult {
  dravok::Materials Materials;
  EffectiveDepths Depths;
  PlateLayer X;
  PlateLayer Y;
};

// Throws if the plate is too thin to have an effective depth.
PlateResult DesignPlate(const SoilResult& soil, const Materials& materials);

}  // namespace dravok::fumo
