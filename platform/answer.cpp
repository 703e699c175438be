/*
 * Splits a typed line at its commas and converts the items to numbers or text. TakeItem shortens
 * the line from the front and stops at the comma, which SplitAnswer removes before it takes the
 * next item.
 */
#include "platform/answer.h"

#include <algorithm>

#include "platform/number_form.h"
#include "platform/text.h"

namespace dravok {
namespace {

// Takes the first item off the line and leaves the comma behind it.
std::string TakeItem(std::string_view& line) {
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  // Quotes count when nothing but blanks stands between the closing one and a comma or the end.
  // Otherwise the text is split plainly: "a,b"c becomes two items that keep their quotes.
  if (const size_t closing = line.find('"', 1); line.starts_with('"') && closing != std::string_view::npos) {
    const size_t end = std::min(line.find_first_not_of(' ', closing + 1), line.size());
    if (end == line.size() || line[end] == ',') {
      std::string item(line.substr(1, closing - 1));
      line.remove_prefix(end);
      return item;
    }
  }
  const std::string_view item = line.substr(0, line.find(','));
  line.remove_prefix(item.size());
  return Trim(item);
}

template <class Real>
bool ConvertNumber(const std::string& item, Real& value) {
  // A failed conversion sets value to 0 as well, so a caller that needs the old value must restore
  // it.
  const std::optional<Real> number = item.empty() ? 0 : ParseNumber<Real>(item);
  value = number.value_or(0);
  return number.has_value();
}

}  // namespace

std::vector<std::string> SplitAnswer(std::string_view line) {
  std::vector<std::string> items{TakeItem(line)};
  // A comma at the end leaves an empty rest that still counts, so "3," gives two items.
  while (!line.empty()) {
    line.remove_prefix(1);
    items.push_back(TakeItem(line));
  }
  return items;
}

bool ConvertItem(const std::string& item, float& value) {
  return ConvertNumber(item, value);
}

bool ConvertItem(const std::string& item, double& value) {
  return ConvertNumber(item, value);
}

bool ConvertItem(const std::string& item, std::string& value) {
  value = item;
  return true;
}

}  // namespace dravok
