#pragma once

#include <functional>
#include <optional>

namespace dravok::scrmodi {

// The best graphics mode for which the switch succeeds; nothing if none does.
std::optional<int> DetectScreenMode(const std::function<bool(int mode)>& switch_mode);

}  // namespace dravok::scrmodi
