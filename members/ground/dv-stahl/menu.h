#pragma once

#include "platform/console.h"

namespace dravok::stahl {

// In the order of their numbers.
enum class MenuItem { Save = 1, Correct, Show, Print, WriteCadText, New, Load, Extend, End };

MenuItem AskMenuItem(Console& console);

}  // namespace dravok::stahl
