#pragma once

#include <optional>
#include <string>

#include "frame/common/heading.h"
#include "frame/common/table_input.h"
#include "platform/console.h"

namespace dravok::frame {

// The four header lines and the date. With a working path, the firm and the address may come from the
// header files there.
void InputHeader(Console& console, FrameHeading& heading, Form form,
                 const std::optional<std::string>& work_path);

}  // namespace dravok::frame
