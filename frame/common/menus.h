// The menus that the frame programs and POLYF share.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace dravok::frame {

struct MenuPlace {
  int Row;
  int Indent;
};

inline constexpr MenuPlace FrameMenus{.Row = 7, .Indent = 13};

enum class OutputMedium { None, Printer, Screen };

OutputMedium AskProtocolChoice(Console& console, MenuPlace place);
bool AskInputCorrection(Console& console, MenuPlace place);
OutputMedium AskOutputMedium(Console& console, MenuPlace place);

// Below a correction menu: group numbers, one to a line, until Return.
std::set<int> AskGroupNumbers(Console& console, std::string_view prompt);

enum class EndChoice { End, Correction, NewProject };

EndChoice AskEndMenu(Console& console, std::string_view new_project_entry);

struct SetupChoice {
  std::string Monitor;
  std::string Printer;
  std::string WorkPath;
};

// Shows the choice from the cursor's row on; false if it is to be corrected.
bool ConfirmSetup(Console& console, const SetupChoice& choice, int rule_length, int indent);

}  // namespace dravok::frame
