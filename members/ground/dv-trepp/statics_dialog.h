#pragma once

#include "members/ground/dv-trepp/stair_geometry.h"
#include "members/ground/dv-trepp/stair_statics.h"
#include "platform/console.h"
#include "rcdesign/material_dialog.h"

namespace dravok::trepp {

// Takes the thickness and the loads, and shows the weight and the forces that follow from them.
void AskSlab(Console& console, const StairGeometry& geometry, StairSlab& slab);

Materials AskStairMaterials(Console& console, MaterialCodes& codes);

}  // namespace dravok::trepp
