// The lines of a bar list that read the same on the screen, on paper and in the CAD text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "members/ground/dv-stahl/bar_list.h"

namespace dravok::stahl {

inline constexpr std::string_view PositionUnits = "                      [ mm ]        [ M ]         [ M ]";
inline constexpr std::string_view TotalsTitle = "G E S A M T M E N G E";
inline constexpr std::string_view ClassHeading = "    φ      Einh. Gew.       Länge            Gewicht";
inline constexpr std::string_view ClassUnits = "  [mm]       [kg/M]          [M]              [kg] ";

struct BarTable {
  std::vector<std::string> PositionRows;
  std::vector<std::string> ClassRows;
  std::string TotalRow;
};

// A blank or a minus sign, then two decimals with no zero before the point: " .50", "-12.35".
std::string AmountText(double amount);

// Throws Fault::Overflow for absurd amounts, and so before any of the list is put out.
BarTable Tabulate(const std::vector<BarPosition>& positions);

}  // namespace dravok::stahl
