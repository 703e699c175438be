/*
 * Runs programs on a terminal of the test harness, types keys, sends signals or changes the
 * window, and checks the exit status, the screen and the terminal's settings. Most tests drive the
 * probe, which can start further programs, itself included, so that handing the terminal from
 * parent to child and back is covered too.
 */
#include <csignal>

#include "tests/harness/terminal_run.h"

namespace dravok {
namespace {

constexpr std::string_view Probe = "../test-bin/platform-probe";

TEST(Terminal, IsAsFoundAfterEveryWayOut) {
  // Two probes are running, so the normal way out takes two orders. A signal is raised again after
  // the restoring, hence 128 plus its number.
  const std::pair<std::function<void(TerminalRun&)>, int> ways[] = {
      {[](TerminalRun& run) { run.Type("end\rend\r"); }, 0},
      {[](TerminalRun& run) { run.Type("\x03"); }, 128 + SIGINT},
      {[](TerminalRun& run) { run.Signal(SIGTERM); }, 128 + SIGTERM},
  };
  for (const auto& [leave, status] : ways) {
    const Workplace place;
    TerminalRun run(place, Probe);
    run.Type("run platform-probe\rblock\r");
    ASSERT_TRUE(run.Shows("block=none"));
    // Without this, the check after the end would also pass if the settings had never been
    // changed.
    EXPECT_FALSE(run.SettingsAreAsFound());
    leave(run);
    EXPECT_EQ(run.Finish(), status);
    EXPECT_TRUE(run.SettingsAreAsFound()) << status;
  }
}

TEST(Terminal, IsAsFoundAfterAChildThatLeftItChanged) {
  const Workplace place;
  // This child ends its parent while it runs itself; the next kills itself and cannot clean up.
  // The probe has given the terminal back by then, so only NoteChildEnded makes it restore the
  // settings again.
  place.WriteScript("roh", "stty -echo; kill -TERM $PPID");
  place.WriteScript("tot", "stty -echo; kill -KILL $$");
  for (const auto& [keys, status] : {std::pair{"run ./roh\r", 128 + SIGTERM}, {"run ./tot\rend\r", 0}}) {
    TerminalRun run(place, Probe);
    run.Type(keys);
    EXPECT_EQ(run.Finish(), status);
    EXPECT_TRUE(run.SettingsAreAsFound()) << keys;
  }
}

TEST(Terminal, ANestedProgramCanBeStoppedResumedAndKilled) {
  const Workplace place;
  // Unlike bash, dash does not put the terminal's settings back itself.
  place.WriteScript("shell", "PS1='prompt> ' exec dash -i 2>&1");
  TerminalRun run(place, place.Path("shell").string());
  run.Type(QuotedProgramPath(Probe) + "\r");
  ASSERT_TRUE(run.Shows("order>"));
  // All typed at once: each of the three nested probes must read just its own line and leave the
  // rest.
  run.Type("run platform-probe\rrun platform-probe\rblock\r");
  // The handover between the processes depends on timing, so a single good round would prove
  // little.
  for (int round = 0; round < 20; ++round) {
    ASSERT_TRUE(run.Shows("block=none\norder>"));
    run.Type("\x1A");
    ASSERT_TRUE(run.Shows("prompt>"));
    EXPECT_TRUE(run.SettingsAreAsFound());
    run.Resize(25, 80);
    run.Type("fg\r");
  }
  ASSERT_TRUE(run.Shows("block=none\norder>"));
  run.Type("\x1A");
  ASSERT_TRUE(run.Shows("prompt>"));
  // The job is stopped, and bg lets it run on to act on the SIGTERM; 143 is 128 + 15.
  run.Type("kill %1; bg; wait %1; echo status=$?; exit\r");
  EXPECT_TRUE(run.Shows("status=143"));
}

TEST(Terminal, ClosingItEndsTheProgram) {
  const Workplace place;
  TerminalRun run(place, "dv-bewst");
  ASSERT_TRUE(run.Shows("Weiter durch"));
  run.HangUp();
  // The program may meet the signal or the end of its input first; 3 is also the status for a
  // closed input below.
  EXPECT_THAT(run.Finish(), testing::AnyOf(128 + SIGHUP, 3));
}

TEST(Terminal, FollowsTheWindowSize) {
  const Workplace place;
  TerminalRun run(place, Probe, 20, 80);
  ASSERT_TRUE(run.Shows("Bitte das Fenster vergrößern"));
  run.Type("softkeys\rblock\r");
  // The orders typed while the window was too small must still be there. With 24 rows the soft
  // keys have no row of their own and must not cover row 24.
  run.Resize(24, 80);
  ASSERT_TRUE(run.Shows("block=none\norder>"));
  EXPECT_EQ(run.Screen().Row(1), "order> softkeys");
  EXPECT_EQ(run.Screen().Row(24), "");
  run.Resize(25, 80);
  ASSERT_TRUE(run.Shows("1Oben"));
  EXPECT_EQ(run.Screen().Row(1), "order> softkeys");
}

TEST(Terminal, AClosedInputHasEnded) {
  const Workplace place;
  // The closed input is replaced by /dev/null at the start, which reads as ended at once.
  place.WriteScript("ohne", "exec " + QuotedProgramPath(Probe) + " <&-");
  EXPECT_EQ(place.Run(place.Path("ohne").string(), "").ExitStatus, 3);
}

TEST(Terminal, EscapeAloneIsAKey) {
  const Workplace place;
  TerminalRun run(place, Probe);
  // ESC also begins the sequences of other keys, so it must count as a key when nothing follows.
  run.Type("keys\r\x1B");
  EXPECT_TRUE(run.Shows("27"));
}

}  // namespace
}  // namespace dravok
