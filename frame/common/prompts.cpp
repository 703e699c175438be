/*
 * Puts messages and questions on the screen and turns typed text into numbers. AskUntilValid
 * builds on FrameWrongInput: it remembers where the question began, lets the message stand until
 * RETURN and then wipes the rows of the question.
 */
#include "frame/common/prompts.h"

#include <cmath>

#include "platform/error.h"
#include "platform/number_form.h"
#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::frame {
namespace {

constexpr int WrongInputRow = 20;

// Claims the two rows below the text: a long table scrolls up until the message row is free.
void FreeMessageRow(Console& console) {
  console.Line(" ");
  console.Write(" ");
}

}  // namespace

void FrameWaitKey(Console& console) {
  FreeMessageRow(console);
  console.LineAt(MessageRow, 1, "        Beliebige Taste betätigen ...");
  console.ReadKey();
  console.Clear();
}

void FrameWrongInput(Console& console) {
  BlankAt(console, WrongInputRow, 1, ScreenColumns);
  console.WriteAt(WrongInputRow, 3, "  Fehlerhafte Eingabe !  Bitte wiederholen !");
  console.AskLine("  Weiter durch RETURN    ");
  console.LineAt(WrongInputRow, 3, Blanks(77));
}

void AskUntilValid(Console& console, const std::function<bool()>& ask) {
  const int first_row = console.Row();
  while (!ask()) {
    const int last_row = console.Row();
    FrameWrongInput(console);
    // Goes upward, so that the first row of the question is wiped last.
    for (int row = last_row; row >= first_row; --row) BlankAt(console, row, 1, ScreenColumns);
  }
}

// Other exceptions pass through, and what the step changed before it threw stays changed.
bool Succeeds(Console& console, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const RuntimeError& error) {
    console.ShowNotice(error.what());
    return false;
  }
}

double AskValue(Console& console, std::string_view prompt) {
  return LeadingNumber<double>(console.AskText(prompt));
}

bool AskOffer(Console& console, std::string_view prompt) {
  return AskValue(console, prompt) == 1;
}

int NearestWhole(double value) {
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  return TruncateToInt(std::nearbyint(value));
}

}  // namespace dravok::frame
