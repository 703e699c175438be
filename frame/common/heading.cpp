/*
 * Checks header texts, reads and writes them as quoted texts of a project file, and puts the
 * heading of a protocol on the screen.
 */
#include "frame/common/heading.h"

#include <algorithm>

#include "frame/common/table.h"
#include "platform/text.h"

namespace dravok::frame {

bool IsHeaderText(std::string_view text) {
  // The unsigned type keeps the bytes of umlauts, which a signed char would make negative, from
  // counting as control characters.
  return CanBeQuoted(text) && std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

HeaderLines ReadHeaderLines(RecordReader& in) {
  HeaderLines lines;
  // Same order as in WriteHeaderLines, because the texts bear no names in the file.
  for (std::string* line : {&lines.Project, &lines.Order, &lines.Firm, &lines.Address}) {
    in.ReadQuoted(*line);
    in.Require(IsHeaderText(*line));
  }
  return lines;
}

void WriteHeaderLines(TextOut& out, const HeaderLines& lines) {
  out.Line(Quoted(lines.Project) + Quoted(lines.Order) + Quoted(lines.Firm) + Quoted(lines.Address));
}

void WriteScreenHeading(TextOut& out, const FrameHeading& heading, int label_width) {
  out.Lines({"", PageRule});
  out.Line("{}: {}{}", PadRight("Datum", label_width), Blanks(49), heading.FrameDateText);
  out.Line("{}: {}", PadRight("Projekt", label_width), Left(heading.Lines.Project, HeaderWidth));
  out.Line("{}: {}", PadRight("Auftrag", label_width), Left(heading.Lines.Order, HeaderWidth));
  out.Lines({PageRule, ""});
}

}  // namespace dravok::frame
