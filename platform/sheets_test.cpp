/*
 * Feeds printer bytes to LayOutSheets and compares the sheets, written out as text, with the
 * expected runs. A bar ends each sheet, so a dropped blank sheet leaves no bar.
 */
#include "platform/sheets.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace dravok {
namespace {

using namespace std::string_literals;

// Each run as line:column, its styles and its text.
std::string Describe(std::string_view bytes) {
  std::string text;
  for (const Sheet& sheet : LayOutSheets(bytes)) {
    for (const auto& [line, column, style, run] : sheet) {
      text += std::to_string(line) + ':' + std::to_string(column) + (style.Bold ? "B" : "") +
              (style.Underlined ? "U" : "") + (style.Wide ? "W" : "") + '[' + run + ']';
    }
    text += '|';
  }
  return text;
}

TEST(Sheets, ObeyThePrintersCodes) {
  // The codes are octal: \012 is a margin of 10. The third case contains zero bytes and needs its
  // s suffix, or it would end at the first. In it d is bold through E and e through x, yet they
  // share a run because their styles are equal.
  const std::pair<std::string, std::string> cases[] = {
      {"\033l\012a\033l\007b\r\nc", "0:10[ab]1:7[c]|"},
      {"\033X\012Pa\033%Gb\033%H\033\030\r\nc", "0:10[a]0:11B[b]1:0[c]|"},
      {"\033W\1ab\033W\0\033-\1c\033-\0\033Ed\033F\033x\1e"s, "0:0W[ab]0:4U[c]0:5B[de]|"},
      {"\033\016a\r\nb", "0:0W[a]1:0[b]|"},
      {"\f \r\n\fa\f\033@\r\n", "0:0[a]|"},
      {"a" + Repeat("\r\n", 71) + "b\r\n\fc", "0:0[a]71:0[b]|0:0[c]|"},
      {"\033l\012" + Repeat("x", 81), "0:10[" + Repeat("x", 80) + "]1:10[x]|"},
  };
  for (const auto& [bytes, runs] : cases) EXPECT_EQ(Describe(bytes), runs);
}

}  // namespace
}  // namespace dravok
