// The texts that frame every printed page of a project, and their form in the project files.
#pragma once

#include <string>

#include "platform/record.h"
#include "platform/text_out.h"

namespace dravok::frame {

// How much of a line the page header and the page footer print.
inline constexpr int HeaderWidth = 55;
inline constexpr int FooterWidth = 70;

struct HeaderLines {
  std::string Project;
  std::string Order;
  std::string Firm;
  std::string Address;
};

struct FrameHeading {
  HeaderLines Lines;
  std::string FrameDateText;
};

// The files keep the lines between double quotes, and the printer would obey a control character.
bool IsHeaderText(std::string_view text);

// The first line of a system file and of a polygon file.
HeaderLines ReadHeaderLines(RecordReader& in);
void WriteHeaderLines(TextOut& out, const HeaderLines& lines);

// The top of a protocol on the screen; the colons stand behind labels of this width.
void WriteScreenHeading(TextOut& out, const FrameHeading& heading, int label_width);

}  // namespace dravok::frame
