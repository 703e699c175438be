#pragma once

#include <array>
#include <string_view>

#include "girder/load.h"
#include "platform/text_out.h"

namespace dravok::girder::einft {

// For P1, P2 and P3; empty where the type has no such value.
using LoadLabels = std::array<std::string_view, 3>;
using LoadColumns = std::array<int, 3>;

const LoadLabels& LabelsOf(LoadType type);

// The labelled values at their print positions, without a line end.
void WriteLoad(TextOut& out, const Load& load, const LoadColumns& columns);

}  // namespace dravok::girder::einft
