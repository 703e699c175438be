#pragma once

#include <string_view>
#include <vector>

#include "girder/load.h"
#include "platform/console.h"

namespace dravok::girder::einft {

// The load list. It begins with the stored loads, each shown behind `mark` and accepted or replaced.
std::vector<Load> InputLoads(Console& console, float span, const std::vector<Load>& stored,
                             std::string_view mark);

}  // namespace dravok::girder::einft
