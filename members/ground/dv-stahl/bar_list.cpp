/*
 * Orders bar positions and pads their cut lengths for output.
 */
#include "members/ground/dv-stahl/bar_list.h"

#include <algorithm>
#include <utility>

#include "platform/code_page.h"
#include "platform/number_form.h"
#include "platform/text.h"

namespace dravok::stahl {
namespace {

// "3" becomes "3." and then "3.00". "3.125" asks for -1 zeros and stays as it is.
std::string WithTwoDecimals(std::string length) {
  if (!Contains(length, ".")) length += '.';
  const int decimals = Width(length.substr(length.find('.') + 1));
  return length + Repeat("0", 2 - decimals);
}

// "2" gives (2, 50) and "2a" gives (2, 97), so the plain number comes before its lettered ones.
std::pair<double, int> SortKey(const BarPosition& position) {
  return {LeadingNumber<double>(position.Number), LastCharacterCode(position.Number)};
}

}  // namespace

int LastCharacterCode(std::string_view number) {
  return number.empty() ? 0 : static_cast<unsigned char>(ToCodePage(number).back());
}

void SortPositions(BarList& list) {
  for (BarPosition& position : list.Positions) position.CutLength = WithTwoDecimals(position.CutLength);
  // Stable, because "2" and "02" have equal keys and keep the order they had.
  std::stable_sort(list.Positions.begin(), list.Positions.end(),
                   [](const BarPosition& a, const BarPosition& b) { return SortKey(a) < SortKey(b); });
}

}  // namespace dravok::stahl
