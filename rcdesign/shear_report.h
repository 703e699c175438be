#pragma once

#include "platform/console.h"
#include "rcdesign/shear.h"
#include "toolbox/paper.h"

namespace dravok {

enum class StirrupResult { Print, Omit };

// Clears the screen; no key is awaited.
void ShowShearResult(Console& console, ShearRelease release, const ShearResult& result);
void PrintShearResult(Paper& paper, const ShearResult& result,
                      StirrupResult stirrup_result = StirrupResult::Print);

// The blocks of the two, for a program that words the rest in its own way.

// Material, section, force, range and τ0.
void WriteShearStress(TextOut& out, const ShearResult& result);
void WriteInadmissibleShear(TextOut& out, const ShearResult& result);
void WriteStirrupArea(TextOut& out, const Stirrups& stirrups);
// Diameter, required and largest spacing, and an empty line.
void WriteStirrupSpacing(TextOut& out, const Stirrups& stirrups);
// Nothing if no mesh serves.
void WriteStirrupMesh(TextOut& out, const Stirrups& stirrups);

}  // namespace dravok
