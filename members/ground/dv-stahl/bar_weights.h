// Lengths and weights to DIN 488. They are doubles, so that hundreds of tonnes are right to ten grams.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "members/ground/dv-stahl/bar_list.h"

namespace dravok::stahl {

struct DiameterClass {
  int Diameter = 0;             // mm
  std::string_view UnitWeight;  // kg/m, as printed
};

inline constexpr std::array<DiameterClass, 11> UnitWeightTable{{
    {6, "0.222"},
    {8, "0.395"},
    {10, "0.617"},
    {12, "0.888"},
    {14, "1.21 "},
    {16, "1.58 "},
    {18, "2.00 "},
    {20, "2.47 "},
    {22, "2.98 "},
    {25, "3.85 "},
    {28, "4.83 "},
}};

bool IsListedDiameter(double diameter);
// Still in the table, but no longer in the standard.
bool IsWithdrawnDiameter(double diameter);

// m, of all the position's bars.
double TotalLength(const BarPosition& position);

struct ClassSum {
  DiameterClass Class;
  double Length = 0;  // m

  double Weight() const;  // kg
};

// The classes whose length is not 0, the thinnest first. A diameter between two, which only a file can
// hold, counts as the thinner.
std::vector<ClassSum> SumLengthPerDiameter(const std::vector<BarPosition>& positions);

// kg
double TotalWeight(const std::vector<ClassSum>& sums);

}  // namespace dravok::stahl
