#pragma once

#include <string_view>

#include "platform/console.h"

namespace dravok {

// In the order of the menu's numbers. What the third does is the program's to say.
enum class ClosingChoice { End, NewSystem, Again, Print };

// The boxed menu that follows a finished calculation. It leaves the screen cleared.
ClosingChoice AskClosingMenu(Console& console, std::string_view title, std::string_view again_label);

}  // namespace dravok
