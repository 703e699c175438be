/*
 * Checks the search for a graphics mode by itself, with sets of numbers in place of a screen, and
 * then the whole program on terminals of differing ability.
 */
#include <set>

#include "shell/scr-modi/mode_search.h"
#include "tests/harness/workplace.h"

namespace dravok::scrmodi {
namespace {

TEST(DetectScreenMode, TakesTheBestModeThatWorks) {
  // Each set holds the modes whose switch succeeds. In the fourth row 9 works without 8, and the
  // answer is 8; in the fifth 8 works without 9, and the search passes on to 1.
  const std::pair<std::set<int>, std::optional<int>> cases[] = {
      {{3, 10, 1, 8, 9, 13, 12}, 12},
      {{3, 10, 1, 8, 9, 13}, 13},
      {{3, 10, 1, 8, 9}, 9},
      {{3, 10, 1, 9}, 8},
      {{3, 10, 1, 8}, 1},
      {{3, 10}, 10},
      {{3}, 3},
      {{2, 7, 11}, std::nullopt},
  };
  for (const auto& card : cases) {
    EXPECT_EQ(DetectScreenMode([&](int mode) { return card.first.contains(mode); }), card.second);
  }
}

TEST(ScrModi, ShowsAndWritesWhatTheTerminalCanDo) {
  Workplace place;
  place.Remove("SCR-MODI.SYS");
  const Outcome colour = place.Run("scr-modi", "");
  EXPECT_EQ(colour.ExitStatus, 0);
  EXPECT_EQ(colour.Screen.Row(10), "             Monitor     :  16 Farben, VGA  480 / 640");
  EXPECT_THAT(place.Read("SCR-MODI.SYS"),
              EndsWith("=\n 12 \n 0 \n16 Farben, VGA\n 640 \n 480 \n 10 \n 11 \n 12 \n 13 \n 14 \n"));

  place.Environment["NO_COLOR"] = "1";
  place.Run("scr-modi", "");
  const std::string mono = place.Read("SCR-MODI.SYS");
  EXPECT_THAT(mono, HasSubstr("=\n 10 \n 0 \n2 Farben, mono EGA - VGA\n"));

  // The runs share one workplace, so an unchanged file shows that a terminal without graphics
  // writes nothing.
  place.Environment["TERM"] = "dumb";
  place.Run("scr-modi", "");
  EXPECT_EQ(place.Read("SCR-MODI.SYS"), mono);
}

}  // namespace
}  // namespace dravok::scrmodi
