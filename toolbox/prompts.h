// The prompts on the message row, and the idioms that dialog pages are made of.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/console.h"
#include "platform/error.h"

namespace dravok {

inline constexpr int MessageRow = 23;

// Asks on the message row, and blanks this much of it afterwards.
std::string AskOnMessageRow(Console& console, std::string_view message, int blanked_width);

void WaitForKey(Console& console);
void ShowInputError(Console& console);
// Returns the number typed.
float AskCorrection(Console& console);
// Reports the error's number on the message row and its cause below, and waits for Return.
void ErrorTrapHandler(Console& console, const RuntimeError& error);

// For a page's checks: `if (width <= 0) return Refuse(console);`
bool Refuse(Console& console);

// Which answers to the correction question repeat a page.
enum class RepeatOn { One, OneOrMore, AnyPositive };

bool WantsCorrection(Console& console, RepeatOn rule = RepeatOn::One);

// Runs a page until the correction question is declined. A page that returns false has refused its
// input, and runs again without that question.
template <class Page>
void RepeatUntilConfirmed(Console& console, RepeatOn rule, const Page& page) {
  if constexpr (std::is_void_v<decltype(page())>) {
    do {
      page();
    } while (WantsCorrection(console, rule));
  } else {
    while (!page() || WantsCorrection(console, rule)) {
    }
  }
}

template <class Page>
void RepeatUntilConfirmed(Console& console, const Page& page) {
  RepeatUntilConfirmed(console, RepeatOn::One, page);
}

// An empty answer keeps the value; any other gives its leading number.
float InputDefault(std::string_view answer, float value);

// The question with a default. The layout's one field shows the value, which the answer replaces:
// `AskDefault(console, "Gesamt Länge <####.###", length)`.
void AskDefault(Console& console, std::string_view layout, float& value, std::string_view prompt = "> = ");
void AskDefault(Console& console, std::string_view layout, std::string& text, std::string_view prompt);

// Exactly "j", "J" or "1".
bool IsYes(std::string_view answer);
// Exactly "n" or "N", for the questions at which any other answer means yes.
bool IsNo(std::string_view answer);

// Overwrites a stretch of a row with blanks and leaves the cursor at its start.
void BlankAt(Console& console, int row, int column, int width);

}  // namespace dravok
