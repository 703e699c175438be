// The texts and tables that the input pages and the protocol share.
#pragma once

#include <string>
#include <string_view>

#include "frame/common/table.h"
#include "frame/statics/model.h"

namespace dravok::t2modul1 {

using namespace frame;

inline constexpr std::string_view NodeCountLabel = "Knotenzahl N=";
inline constexpr std::string_view MemberCountLabel = "Stabzahl NS=";
inline constexpr std::string_view SupportCountLabel = "Lagerknoten NR=";
inline constexpr std::string_view HingeCountLabel = "Zahl der Stäbe mit Zwischengelenken NG=";
inline constexpr std::string_view HingeLoadCountLabel =
    "Zahl der Stäbe mit Knotenlasten an Zwischengelenken N=";
inline constexpr std::string_view ModulusLabel = "Elastizitäts Modul (KN/m^2) E=";
inline constexpr std::string_view LoadCaseLabel = "Lastfall :";

std::string CountLine(std::string_view label, int count);
std::string ModulusLine(double modulus);

// The codes as they are typed, 1 = fixed.
std::string SupportCodes(const Node& node, std::string_view picture);
std::string SectionColumns(const Member& member);

// Whether the rows of a table end with the number by which a correction names them.
enum class CorrectionNumbers { Without, With };

Table HingeTable(const FrameSystem& system, CorrectionNumbers numbers);

// The nodal loads, member loads and displacements list their loaded rows only.
Table NodalLoadTable(const LoadCase& loads);
Table HingeLoadTable(const FrameSystem& system, const LoadCase& loads);
Table MemberLoadTable(const LoadCase& loads);
Table DisplacementTable(const LoadCase& loads, CorrectionNumbers numbers);

}  // namespace dravok::t2modul1
