// What the force pages of DV-QUER2 and DV-BEM1F have in common.
#pragma once

#include "platform/console.h"

namespace dravok::girder {

void BeginForcesPage(Console& console);
void AskAxialForce(Console& console, float& axial_force);

}  // namespace dravok::girder
