// The chain from the input pages over soil pressure and plate to punching, and its three ways in.
#pragma once

#include "members/ground/fumo/work.h"
#include "platform/console.h"

namespace dravok::fumo {

enum class InputPage { Job, Dimensions, Loads };

void DesignFromInput(Console& console, Work& work, InputPage first_page);
void DesignFromMaterials(Console& console, Work& work, const SoilResult& soil);
// The soil, the plate and the punching stress are those of `design`.
void DesignFromStripRatio(Console& console, Work& work, FootingDesign design);

}  // namespace dravok::fumo
