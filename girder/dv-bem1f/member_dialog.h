// The two questions about the girder as a member.
#pragma once

#include <optional>

#include "girder/dv-bem1f/further_results.h"
#include "platform/console.h"

namespace dravok::girder::bem1f {

// Nothing if the ends are not notched.
std::optional<Notch> AskNotch(Console& console, const GirderJob& job);

bool WantsPrecastChecks(Console& console);

}  // namespace dravok::girder::bem1f
