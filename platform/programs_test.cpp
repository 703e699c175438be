/*
 * Each test starts the probe in a workplace of its own files, types orders that end in \r, and
 * checks the exit status, the screen, the printed bytes or the files left behind. All input is
 * typed in advance, so answers to a question, and orders for a child, follow the order that leads
 * to them. Runs that share one workplace also share its files.
 */
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

constexpr std::string_view Probe = "../test-bin/platform-probe";

TEST(RunCommand, FindsBuiltInsProgramsAndBatchesInAnyCase) {
  const Workplace place;
  place.Write("Outer.BAT", "inner.bat\n\nTYPE gruss.txt\n");
  place.Write("INNER.bat", "Platform-Probe.EXE ignored\n");
  place.Write("GRUSS.TXT", "Grüße\n");
  // OUTER starts INNER, which starts a second probe. That one takes "print child" and the first
  // "end"; the batch then goes on to TYPE, and the second "end" is for the first probe.
  const Outcome run = place.Run(Probe, "run OUTER\rprint child\rend\rend\r");
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.PrintedText(), "child\n");
  EXPECT_THAT(run.Screen.Text(), HasSubstr("Grüße"));
}

TEST(RunCommand, NeverCallsAShell) {
  const Workplace place;
  place.Run(Probe, "run touch a;b $(c) >d\rend\r");
  // The words reach touch unchanged and become file names. A shell would have split at the
  // semicolon, run c and redirected the output.
  EXPECT_TRUE(place.Has("a;b") && place.Has("$(c)") && place.Has(">d"));
}

TEST(RunCommand, ReportsAndGoesOnWithoutTakingAKey) {
  const Workplace place;
  // The two batches call each other, so the repeated call is found one level down and not in the
  // first batch itself.
  place.Write("self.bat", "other\n");
  place.Write("other.bat", "SELF\n");
  const Outcome run = place.Run(Probe, "run nirgends\rrun self\rend\r");
  EXPECT_TRUE(run.Saw("Befehl oder Dateiname nicht gefunden: nirgends"));
  EXPECT_TRUE(run.Saw("ruft sich selbst auf"));
  EXPECT_EQ(run.ExitStatus, 0);
}

TEST(HandOver, ChainPassesTheBlockAndThePrintoutButTransferDoesNot) {
  const Workplace place;
  const Outcome run = place.Run(
      Probe, "print one\rchain Rahmen\rblock\rprint two\rtransfer PLATFORM-PROBE\rblock\rprint three\rend\r");
  EXPECT_TRUE(run.Saw("block=Rahmen"));
  EXPECT_TRUE(run.Saw("block=none"));
  EXPECT_EQ(run.Printed, "one\r\ntwo\r\nthree\r\n");
  // Two pairs of .prn and .pdf: "one" and "two" share a printout across the chain, while the
  // transfer starts a new one for "three".
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(place.Path("ausdruck")), {}), 4);
}

TEST(RunProgram, EndsWithAStatusThatTellsWhy) {
  const Outcome failed = Workplace().Run(Probe, "transfer fehlt\r");
  EXPECT_EQ(failed.ExitStatus, 1);
  EXPECT_THAT(failed.Screen.Text(), HasSubstr("nicht gefunden: fehlt"));

  // The child meets the end of input after "abc" and exits with 3; the waiting probe passes the
  // same status on.
  const Outcome starved = Workplace().Run(Probe, "run platform-probe\rabc");
  EXPECT_EQ(starved.ExitStatus, 3);
  EXPECT_EQ(starved.Screen.Row(1), "order> abc");
}

TEST(Keyboard, KnowsEveryVariantAndDropsTheRest) {
  // Different byte sequences for one key must give one number, as with the two forms that end as
  // K8. In the last case the unknown sequences, the broken UTF-8 and an encoded surrogate vanish,
  // and only x, 120, is left.
  const std::pair<std::string, std::string> cases[] = {
      {"\r\n\x1BOM\x7F\b", "13 13 13 8 8"},
      {"\x1B[A\x1BOB\x1B[C\x1BOD", "K0 K1 K2 K3"},
      {"\x1BOP\x1B[12~\x1B[[C\x1B[[E\x1B[15~\x1B[21~\x1B[24~", "K4 K5 K6 K8 K8 K13 K15"},
      {"\x1B\x1Bxä", "27 27 120 228"},
      {"\x1B[1;5A\x1B[200~\xFF\xC3x\xED\xA0\x80", "120"},
  };
  for (const auto& [bytes, keys] : cases)
    EXPECT_EQ(Workplace().Run(Probe, "keys\r" + bytes + ".").Screen.Row(2), keys);
}

TEST(Questions, AskAgainInTheSamePlace) {
  // 1E39 is refused as it exceeds the largest float, about 3.4E38. In the last answer \x7F deletes
  // the x, and 2D3 is 2 times 10 to the third, 2000.
  const Outcome number =
      Workplace().Run(Probe, "number\rabc\r1,5\r1E39\r" + Repeat("9", 10000) + "\r 2D3x\x7F\r");
  EXPECT_TRUE(number.Saw("keine gültige Zahl"));
  EXPECT_THAT(number.Screen.Text(), StartsWith("order> number\n?  2D3\nnumber= 2000\norder>\n\n"));
  // An empty last row shows that the 10000 digits did not scroll the screen.
  EXPECT_EQ(number.Screen.Row(24), "");

  // A comma is accepted only within quotes, which also keep the leading blank. Without them the
  // blanks around the answer go, but a quote inside it stays.
  const Outcome text = Workplace().Run(Probe, "text\ra,b\r \" a, b\" \rtext\r 5\" Rohr \r");
  EXPECT_THAT(text.Screen.Text(), AllOf(HasSubstr("text=[ a, b]"), HasSubstr("text=[5\" Rohr]")));
}

TEST(Graphics, SwitchFailsWhereTheModeCannotBeShown) {
  // Each case gets a fresh workplace, because the variable must be in the environment before the
  // probe starts.
  const auto switches = [](const std::string& variable, const std::string& value, const std::string& mode) {
    Workplace place;
    place.Environment[variable] = value;
    return static_cast<bool>(place.Run(Probe, "mode " + mode + "\r").Saw("switched"));
  };
  EXPECT_TRUE(switches("TERM", "xterm", "12"));
  EXPECT_FALSE(switches("TERM", "xterm", "4"));
  EXPECT_FALSE(switches("TERM", "dumb", "3"));
  EXPECT_TRUE(switches("TERM", "dumb", "0"));
  EXPECT_FALSE(switches("NO_COLOR", "1", "1"));
  EXPECT_TRUE(switches("NO_COLOR", "1", "10"));
}

TEST(Date, ATypedDateHoldsUntilTheRealDayChanges) {
  const Workplace place;
  EXPECT_EQ(place.Run(Probe, "setdate 1995\r").ExitStatus, 1);
  place.Run(Probe, "setdate 1996\r");
  EXPECT_TRUE(place.Run(Probe, "date\r").Saw("29.02.1996"));
  // The first three lines stand for the real day on which the date was typed, the others for the
  // typed date. As 1 January 2001 is not today, the typed date no longer holds.
  place.Write("datum.sys", "1\n1\n2001\n29\n2\n1996\n");
  EXPECT_FALSE(place.Run(Probe, "date\r").Saw("29.02.1996"));
}

TEST(Printer, ANamedDeviceGetsTheBytesAndNothingElseIsWritten) {
  Workplace place;
  place.Environment["DRAVOK_PRINTER"] = "lpt1";
  // Both probes append to the same device, so the second one's bytes follow the first one's.
  place.Run(Probe, "print ä\rtransfer platform-probe\rprint φ\rend\r");
  EXPECT_EQ(place.ReadBytes("lpt1"), "\x84\r\n\xED\r\n");
  EXPECT_FALSE(place.Has("ausdruck"));
}

TEST(Printer, NothingVisibleLeavesNoFile) {
  const Workplace place;
  // An empty line sends only CR LF, which is not visible and so claims no name.
  place.Run(Probe, "print\rend\r");
  EXPECT_FALSE(place.Has("ausdruck"));
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
  const Workplace place;
  place.Write("sub/alt.dat", "alt\n");
  EXPECT_TRUE(place.Run(Probe, "overfill c:\\SUB\\ALT.DAT\r").Saw("Datenträger voll"));
  EXPECT_EQ(place.Read("sub/alt.dat"), "alt\n");
  // One entry means that the failed write left no partial file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(place.Path("sub")), {}), 1);
}

}  // namespace
}  // namespace dravok
