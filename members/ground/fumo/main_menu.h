#pragma once

#include "members/ground/fumo/footing_record.h"
#include "platform/console.h"

namespace dravok::fumo {

// In the order of their numbers.
enum class MenuItem { End, StripRatio, Materials, Dimensions, Print, Loads, Position, Socket, Load, Save };

MenuItem FumoMainMenu(Console& console, const FootingRecord& record);

}  // namespace dravok::fumo
