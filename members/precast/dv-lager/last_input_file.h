// Lager1.krv: the answers of the last bearing whose size was accepted.
#pragma once

#include <string_view>

#include "members/precast/dv-lager/bearing_input.h"
#include "platform/record.h"

namespace dravok::lager {

inline constexpr std::string_view LastInputFile = "Lager1.krv";

// Values that cannot be read stay as they are.
void ReadLastInput(RecordReader& in, BearingLastInput& input);
void WriteLastInput(RecordWriter& out, const BearingLastInput& input);

}  // namespace dravok::lager
