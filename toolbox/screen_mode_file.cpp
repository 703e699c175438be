/*
 * Supplies the preset record of a screen mode and reads and writes such records as a file of
 * twelve lines. Reader and writer must keep the same order, since the lines are told apart by
 * position alone: two of heading, the mode, a zero, the description, width and height, then five
 * colours.
 */
#include "toolbox/screen_mode_file.h"

#include "platform/number_form.h"

namespace dravok {

ScreenModeRecord ScreenModeTable(int mode) {
  const ScreenColours one_colour{3, 3, 3, 3, 3};
  const ScreenColours five_colours{10, 11, 12, 13, 14};
  switch (mode) {
    case 1: return {mode, "4 Farben, CGA - EGA - VGA - MCGA", {320, 200}, one_colour};
    case 2: return {mode, "2 Farben,  CGA - EGA - VGA - MCGA", {640, 200}, one_colour};
    case 3: return {mode, "2 Farben, Hercules", {720, 348}, one_colour};
    case 7: return {mode, "16 Farben, EGA - VGA", {320, 200}, five_colours};
    case 8: return {mode, "16 Farben, EGA - VGA", {640, 200}, five_colours};
    case 9: return {mode, "16/4 Farben, EGA - VGA", {640, 350}, five_colours};
    case 10: return {mode, "2 Farben, mono EGA - VGA", {640, 350}, one_colour};
    case 11: return {mode, "2 Farben, VGA - MCGA", {640, 480}, one_colour};
    case 12: return {mode, "16 Farben, VGA", {640, 480}, five_colours};
    case 13: return {mode, "256 Farben, VGA - MCGA", {320, 200}, five_colours};
    // Numbers without a preset, 4 to 6 among them, end here and are recorded as mode 0, not as the
    // number asked for.
    default: return {0, "Nur Textmodus", {111, 111}, one_colour};
  }
}

ScreenModeRecord ReadScreenModeRecord(RecordReader& in) {
  ScreenModeRecord record;
  std::string heading;
  float reserved = 0;
  // Both heading lines land in the same string and the fourth line in a spare number; none of them
  // is checked.
  in.Read(heading, heading, record.ScreenMode, reserved);
  // The description contains commas, at which an ordinary read would split it.
  in.ReadLine(record.ScreenModeText);
  in.Read(record.Resolution.Width, record.Resolution.Height);
  for (int& colour : record.Colours) in.Read(colour);
  return record;
}

void WriteScreenModeRecord(TextOut& out, const ScreenModeRecord& record, ScreenModeForm form) {
  const auto write_number = [&](int value) {
    // For 9 the digits are "9" alone, while the plain form has a blank on both sides.
    out.Line(form == ScreenModeForm::Digits ? std::to_string(value) : Plain(value));
  };
  out.Line("SCR-MODI.SYS :  GRAFIK-ANALYSE");
  out.Rule("=", 30);
  write_number(record.ScreenMode);
  write_number(0);
  out.Line(record.ScreenModeText);
  write_number(record.Resolution.Width);
  write_number(record.Resolution.Height);
  for (const int colour : record.Colours) write_number(colour);
}

}  // namespace dravok
