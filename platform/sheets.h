// Does what a dot-matrix printer does with its bytes: Epson LX/FX, Epson LQ and IBM Proprinter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravok {

inline constexpr int SheetLines = 72;
// Room for 80 columns behind the reports' left margin of 10.
inline constexpr int SheetColumns = 90;

struct PrintStyle {
  bool Bold = false;
  bool Underlined = false;
  bool Wide = false;

  bool operator==(const PrintStyle&) const = default;
};

// Characters of one style in one line. Line and Column count from 0.
struct TextRun {
  int Line = 0;
  int Column = 0;
  PrintStyle Style;
  std::string Bytes;  // code page 437
};

using Sheet = std::vector<TextRun>;

// Blank sheets are dropped.
std::vector<Sheet> LayOutSheets(std::string_view printer_bytes);

}  // namespace dravok
