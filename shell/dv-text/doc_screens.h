// What the pages of DV-TEXT share.
#pragma once

#include <span>
#include <string_view>

#include "platform/console.h"
#include "platform/error.h"

namespace dravok::text {

inline constexpr int ItemColour = 10;
inline constexpr int TextColour = 11;
inline constexpr int HeaderColour = 14;
inline constexpr int KeyRequestColour = 30;

// Clears the screen first.
void ShowDocFooter(Console& console);

// A page of numbered rows; returns the number typed, which stands in `answer_column`.
float AskFromList(Console& console, std::span<const std::string_view> rows, int answer_column);

// Shows the fatal screen and waits for a key.
void FatalFileError(Console& console, const RuntimeError& error);

}  // namespace dravok::text
