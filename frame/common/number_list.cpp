/*
 * Turns a typed list of rows and ranges into a set of row numbers, and repeats the question while
 * a row is too high.
 */
#include "frame/common/number_list.h"

#include "frame/common/prompts.h"
#include "platform/number_form.h"
#include "platform/text.h"

namespace dravok::frame {

std::optional<ListFlags> ParseNumberList(std::string_view line, int highest) {
  ListFlags rows;
  if (LeadingNumber<double>(line) == 0) return rows;
  for (const std::string& item : Split(line, ',')) {
    const size_t dash = item.find('-');
    // Without a dash, npos takes the whole item. In -3 the part before the dash is empty and gives
    // 0, so the range runs from 0 to 3.
    const auto first = LeadingNumber<double>(item.substr(0, dash));
    const auto last = dash == std::string::npos ? first : LeadingNumber<double>(item.substr(dash + 1));
    for (int step = 0; first + step <= last; ++step) {
      const int row = NearestWhole(first + step);
      // Returning at once also ends a huge range: 2-1E300 stops at the first row above the
      // highest.
      if (row > highest) return std::nullopt;
      rows.insert(row);
    }
    // The full range ends the list: with 9 as the highest row, 1-9,50 does not get to the 50.
    if (first == 1 && last == highest) break;
  }
  return rows;
}

ListFlags AskNumberList(Console& console) {
  ListFlags rows;
  console.Locate(TextRows);
  AskUntilValid(console, [&] {
    const std::optional<ListFlags> parsed = ParseNumberList(
        console.AskLine("Eingabe der Knoten- oder Stab- Nr. die korrigiert werden soll (Ende=0) = "),
        ListSize);
    rows = parsed.value_or(ListFlags());
    return parsed.has_value();
  });
  console.Clear();
  return rows;
}

}  // namespace dravok::frame
