/*
 * Assigns positions to the rows of the unit weight table and sums their lengths, from which the
 * weights follow.
 */
#include "members/ground/dv-stahl/bar_weights.h"

#include "platform/number_form.h"

namespace dravok::stahl {
namespace {

// Walks down from the thickest: 24 stops at 22, 32 stays at 28, and 4 ends at index 0, which is 6.
size_t ClassIndex(double diameter) {
  size_t index = UnitWeightTable.size() - 1;
  while (index > 0 && diameter < UnitWeightTable[index].Diameter) --index;
  return index;
}

}  // namespace

bool IsListedDiameter(double diameter) {
  // ClassIndex finds a class for any diameter, so only equality tells a listed one: 24 leads to 22
  // and gives false.
  return UnitWeightTable[ClassIndex(diameter)].Diameter == diameter;
}

bool IsWithdrawnDiameter(double diameter) {
  return diameter == 18 || diameter == 22;
}

double TotalLength(const BarPosition& position) {
  return LeadingNumber<double>(position.BarCount) * LeadingNumber<double>(position.CutLength);
}

double ClassSum::Weight() const {
  return Length * LeadingNumber<double>(Class.UnitWeight);
}

std::vector<ClassSum> SumLengthPerDiameter(const std::vector<BarPosition>& positions) {
  std::array<double, UnitWeightTable.size()> lengths{};
  for (const BarPosition& position : positions) {
    lengths[ClassIndex(LeadingNumber<double>(position.Diameter))] += TotalLength(position);
  }
  std::vector<ClassSum> sums;
  for (size_t i = 0; i < lengths.size(); ++i) {
    // Negative sums are kept; only a length of exactly 0 drops out.
    if (lengths[i] != 0) sums.push_back({UnitWeightTable[i], lengths[i]});
  }
  return sums;
}

double TotalWeight(const std::vector<ClassSum>& sums) {
  double weight = 0;
  for (const ClassSum& sum : sums) weight += sum.Weight();
  return weight;
}

}  // namespace dravok::stahl
