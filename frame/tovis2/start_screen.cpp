/*
 * Shows block letters line by line, holds them, wipes them and begins again until a key is struck.
 * The key stays waiting through the pauses, so it hurries the running cycle to its end. It is read
 * only after the loop, which keeps it from answering the next prompt.
 */
#include "frame/tovis2/start_screen.h"

#include <array>

#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::tovis2 {
namespace {

// clang-format off
constexpr std::array<std::string_view, 7> BlockLetters{
    "*******      ****             ******      ******    ******     **    **",
    "**    **    **  **            **   **    **    **   **   **    **    **",
    "**    **   **    **           **    **   **    **   **    **   **    **",
    "*******    ********   *****   **    **   **    **   **    **   **    **",
    "**  **     **    **           **    **   **    **   **    **   **    **",
    "**   **    **    **           **   **    **    **   **   **    **    **",
    "**    **   **    **           ******      ******    ******      ****** ",
};
// clang-format on

// The 11100 steps of a cycle take a second. A key that is waiting cuts every pause short.
bool DelayLoop(Console& console, int steps) {
  // A cycle of 7 · 1000 + 4000 + 100 steps gives 11100 · 9 / 100 = 999 ms, and one line of letters
  // takes 90 ms.
  return console.Pause(std::chrono::milliseconds(steps * 9 / 100));
}

}  // namespace

void ShowStartScreen(Console& console) {
  console.Clear();
  while (true) {
    int row = 3;
    for (const std::string_view letters : BlockLetters) {
      console.LineAt(row++, 6, letters);
      // The result is not used here, so the letters are complete before the loop can end.
      DelayLoop(console, 1000);
    }
    console.LineAt(MessageRow, 1, "       Beliebige Taste drücken ...");
    if (DelayLoop(console, 4000)) break;
    // Stops above MessageRow, so the message stays while the letters vanish.
    for (row = 1; row < MessageRow; ++row) console.LineAt(row, 1, Blanks(ScreenColumns));
    DelayLoop(console, 100);
  }
  console.ReadKey();
}

}  // namespace dravok::tovis2
