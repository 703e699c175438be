// SCR-MODI.SYS: the installation's screen mode, resolution and colours.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/record.h"

namespace dravok {

inline constexpr std::string_view ScreenModeFile = "SCR-MODI.SYS";
inline constexpr int ExitScreenMode = 0;

struct ScreenResolution {
  int Width = 0;  // pixels
  int Height = 0;
};

struct ScreenModeRecord {
  int ScreenMode = 0;
  std::string ScreenModeText;
  ScreenResolution Resolution;
  ScreenColours Colours{};

  bool SwitchesColours() const { return ScreenMode > 6; }
};

// The record of a mode; that of the text mode for a number that names none.
ScreenModeRecord ScreenModeTable(int mode);

ScreenModeRecord ReadScreenModeRecord(RecordReader& in);

// The analysis writes the plain number form, the presets write the digits alone.
enum class ScreenModeForm { PlainNumbers, Digits };
void WriteScreenModeRecord(TextOut& out, const ScreenModeRecord& record, ScreenModeForm form);

}  // namespace dravok
