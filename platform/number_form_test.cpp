/*
 * Fixes the exact text of written numbers and the values of read ones in tables. Plain and Format
 * cover output in float and double, which differ in their digits. Reading runs LeadingNumber and
 * ParseNumber on the same texts, because only the first accepts other characters after a number.
 */
#include "platform/number_form.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/error.h"
#include "platform/text_out.h"

namespace dravok {
namespace {

TEST(NumberForm, Plain) {
  // 9999999 has the 7 digits that a float may show without an exponent; 3e7 is a double and may
  // show 16.
  const std::pair<std::string, std::string> cases[] = {
      {Plain(0.5f), " .5 "},
      {Plain(-12.0f), "-12 "},
      {Plain(-0.0f), " 0 "},
      {Plain(2.0f / 3), " .6666667 "},
      {Plain(0.00135f), " .00135 "},
      {Plain(1e-9f), " 1E-09 "},
      {Plain(9999999.0f), " 9999999 "},
      {Plain(-1.5e30f), "-1.5E+30 "},
      {Plain(3e7), " 30000000 "},
      {Plain(0.1 + 0.2), " .30000000000000004 "},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(NumberForm, Pictures) {
  // 2.675 has no exact binary form, yet must round as written. 99.996 carries into a third whole
  // digit and outgrows its five places. The "#{}" passed as an argument must not be taken for a
  // field.
  const std::pair<std::string, std::string> cases[] = {
      {Format("##.##", 2.675f), " 2.68"},
      {Format("##.##", -2.675), "-2.68"},
      {Format("##.##", 3.9249997f), " 3.93"},
      {Format("##.##", 0.005f), " 0.01"},
      {Format("##.##", -0.004f), " 0.00"},
      {Format("##.##", 99.996f), "100.00"},
      {Format("######.##", 123456.78f), "123456.78"},
      {Format("###", 0.5f), "  1"},
      {Format("+###.#|+###.#", 1.0, -0.01), "  +1.0|  +0.0"},
      {Format("############,.", 2.1e8), "  210,000,000."},
      {Format("Nr.###. {}m {} ######", 7, 1.5f, "#{}", "unzul."), "Nr.  7.  1.5 m #{} unzul."},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(NumberForm, NeverWritesWhatIsNoNumber) {
  EXPECT_THROW(Plain(std::numeric_limits<float>::infinity()), RuntimeError);
  EXPECT_THROW(Format("##", std::numeric_limits<double>::quiet_NaN()), RuntimeError);
}

TEST(NumberForm, Reading) {
  struct Case {
    const char* Text;
    float Leading;
    bool IsNumber;
  };
  // 1E-60 is too small for a float and reads as 0, but is still a number; 1E39 is too large and is
  // none.
  const Case cases[] = {
      {" +1.5 ", 1.5f, true}, {"-.5D1", -5, true}, {"01.", 1, true},  {"1E-60", 0, true}, {"1e", 1, false},
      {"12abc", 12, false},   {"1E39", 0, false},  {"nan", 0, false}, {"-", 0, false},    {"0x10", 0, false},
  };
  for (const auto& [text, leading, is_number] : cases) {
    EXPECT_EQ(LeadingNumber(text), leading) << text;
    EXPECT_EQ(ParseNumber(text).has_value(), is_number) << text;
  }
}

}  // namespace
}  // namespace dravok
