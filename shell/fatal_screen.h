#pragma once

#include <string_view>

#include "platform/console.h"

namespace dravok::shell {

// For a file without which the work cannot go on. `subject` begins the sentence: "Datei ".
void ShowFatalScreen(Console& console, std::string_view subject);

}  // namespace dravok::shell
