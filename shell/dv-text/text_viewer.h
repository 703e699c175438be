#pragma once

#include <string_view>

#include "toolbox/session.h"

namespace dravok::text {

struct Guide {
  std::string_view Title;
  std::string_view File;
};

// The print dialog, then the guide on paper or on the screen. True if it was printed whole.
bool TextViewer(Session& session, const Guide& guide);

}  // namespace dravok::text
