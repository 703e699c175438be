#include "members/ground/dv-stahl/bar_table.h"

#include <cmath>

#include "members/ground/dv-stahl/bar_weights.h"
#include "platform/number_form.h"
#include "platform/text.h"

namespace dravok::stahl {
namespace {

// A closing letter juts out, so that the digits of 12 and 12a stand under each other.
std::string PositionRow(const BarPosition& position) {
  const int letter = LastCharacterCode(position.Number) > '<' ? 1 : 0;
  return PadLeft(position.Number, 7 + letter) + PadLeft(position.BarCount, 10 - letter) +
         PadLeft(position.Diameter, 9) + PadLeft(position.CutLength, 13) +
         PadLeft(AmountText(TotalLength(position)), 16);
}

std::string ClassRow(const ClassSum& sum) {
  return PadLeft(std::to_string(sum.Class.Diameter), 5) + PadLeft(sum.Class.UnitWeight, 13) +
         PadLeft(AmountText(sum.Length), 15) + PadLeft(AmountText(sum.Weight()), 18);
}

}  // namespace

std::string AmountText(double amount) {
  // Lets a sum round up that is an exact half in decimal and a trace less in binary.
  const double trace = 1e-5;
  const double hundredths = std::floor(std::abs(amount) * 100 + 0.5 + trace);
  std::string digits = InPicture(Picture{}, hundredths);
  if (digits.size() < 2) digits.insert(0, "0");
  digits.insert(digits.size() - 2, ".");
  return (amount < 0 && hundredths > 0 ? "-" : " ") + digits;
}

BarTable Tabulate(const std::vector<BarPosition>& positions) {
  BarTable table;
  for (const BarPosition& position : positions) table.PositionRows.push_back(PositionRow(position));
  const std::vector<ClassSum> sums = SumLengthPerDiameter(positions);
  for (const ClassSum& sum : sums) table.ClassRows.push_back(ClassRow(sum));
  table.TotalRow = "G E S A M T G E W I C H T" + PadLeft(AmountText(TotalWeight(sums)), 26) + "  kg   ";
  return table;
}

}  // namespace dravok::stahl
