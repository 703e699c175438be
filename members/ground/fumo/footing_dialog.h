// The input pages of a footing. Each is repeated until it is confirmed.
#pragma once

#include "members/ground/fumo/work.h"
#include "platform/console.h"

namespace dravok::fumo {

// The texts, the allowable soil pressure, and whether a size is to be proposed.
void AskJobPage(Console& console, Work& work);
void AskDimensions(Console& console, Work& work);
void AskLoads(Console& console, Work& work);

}  // namespace dravok::fumo
