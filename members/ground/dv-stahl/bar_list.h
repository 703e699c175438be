// The schedule of the reinforcing bars on one plan.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravok::stahl {

inline constexpr int MostPositions = 1000;
inline constexpr int HeaderTextWidth = 55;

// Texts as typed; wherever one is computed with, its leading number counts.
struct BarPosition {
  std::string Number;  // "12" or "12a"
  std::string BarCount;
  std::string Diameter;   // mm
  std::string CutLength;  // m
};

// It holds no sums: they are taken from the positions whenever the list is put out.
struct BarList {
  std::string JobNumber;
  std::string BuildingProject;
  std::string Client;
  std::string SteelGrade;
  std::string PlanNumber;
  std::vector<BarPosition> Positions;

  int Count() const { return static_cast<int>(Positions.size()); }
};

// The code of the number's last character, which tells 5a from 5b; 0 for an empty number.
int LastCharacterCode(std::string_view number);

// Sorts by number (2, 2a, 2b, 10) and gives every cut length at least two decimals.
void SortPositions(BarList& list);

}  // namespace dravok::stahl
