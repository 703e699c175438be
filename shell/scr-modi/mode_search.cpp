#include "shell/scr-modi/mode_search.h"

namespace dravok::scrmodi {

std::optional<int> DetectScreenMode(const std::function<bool(int mode)>& switch_mode) {
  for (const int mode : {12, 13, 9, 1, 10, 3}) {
    if (!switch_mode(mode)) continue;
    // An EGA card without the memory for a second page in mode 8 is not trusted with mode 9.
    return mode == 9 && !switch_mode(8) ? 8 : mode;
  }
  return std::nullopt;
}

}  // namespace dravok::scrmodi
