#pragma once

#include <optional>
#include <string_view>

namespace dravok {

inline constexpr std::string_view PrinterTypeFile = "drucker.sys";

enum class PrinterType { EpsonFx = 1, IbmProprinter, EpsonLq };

// A number outside 1 to 3 means the Epson FX; a fraction between them names no type.
std::optional<PrinterType> PrinterTypeOf(float number);

enum class Code {
  Reset,
  WideLine,  // double width up to the end of the line
  UnderlineOn,
  UnderlineOff,
  DoubleStrikeOn,
  DoubleStrikeOff,
  DoubleWidthOn,
  DoubleWidthOff,
  LetterQualityOn,  // bold on the printers that have no such choice
  LetterQualityOff,
  LeftMargin7,
  LeftMargin10,
  LeftMargin1,
};

// A printer of no known type gets no codes at all.
struct PrinterCodeSet {
  std::optional<PrinterType> Type;

  std::string_view operator[](Code code) const;
};

}  // namespace dravok
