// The blocks that read the same on screen and paper.
#pragma once

#include <string_view>

#include "members/precast/dv-kontp/bolts.h"
#include "platform/text_out.h"

namespace dravok::kontp {

inline constexpr std::string_view MethodSource = "   nach einem Aufsatz in einer Fachzeitschrift von 1983";
inline constexpr std::string_view ThicknessTableSource =
    "   lt. Typisierte Verbindungen im Stahlhochbau : Nr. IHE9 Kap. 6.2 Tab. 3 :";

// Indented, and underlined with the given character.
void WriteHeading(TextOut& out, std::string_view heading, std::string_view rule);
void WriteProgramHeading(TextOut& out);
void WriteMaterials(TextOut& out);

void WriteChosenBolts(TextOut& out, const Connection& connection);
void WriteBoltDistances(TextOut& out, const BoltLayout& layout);
void WriteBoltForces(TextOut& out, const BoltForces& forces);
void WriteAnchorage(TextOut& out, const Anchorage& anchorage);

// The screen underlines each proof's heading and result, the paper does not.
enum class ProofStyle { Underlined, Compact };
void WriteBoltProofs(TextOut& out, const BoltProofs& proofs, ProofStyle style);

void WriteRequiredThickness(TextOut& out, float thickness);
void WriteWeldSize(TextOut& out, float size);

}  // namespace dravok::kontp
