// The roads from DV-START through the menu to the programs and back.
#include "tests/harness/key_bytes.h"
#include "tests/harness/terminal_run.h"
#include "tests/jobs/job.h"
#include "tests/jobs/menu_keys.h"

namespace dravok {
namespace {

const std::string MenuText = "Menü Übersicht";
const std::string NotFound = "Befehl oder Dateiname nicht gefunden: ";

// The first column offers these two commands.
void WriteMenu(const Workplace& place, const std::string& first, const std::string& second = "DV-TEXT") {
  // The eleven filler lines put the two commands where the menu looks for its first two entries.
  place.Write("DV-MENU.DAT", "MENU = 1\n" + Repeat("-\n", 11) + first + " DV-MB\n" + second + " DV-MB\n");
}

const std::string ChooseFirst = DownKey + "\r";
// Chooses DV-TEXT, the second entry, and leaves it with 0, which brings up a menu inside the first
// one.
const std::string ToTheInnerMenu = DownKey + DownKey + "\r" + " 0\r";

TEST(ShippedMenu, OffersEveryProgramAndHasABackup) {
  std::vector<std::string> programs;
  for (const auto& [program, keys] : MenuEntries()) programs.push_back(program);
  // The map yields its keys sorted, so a new program belongs at its alphabetical place.
  EXPECT_THAT(programs, ElementsAre("dv-1ft-m", "dv-bewst", "dv-fassa", "dv-konso", "dv-kontp", "dv-lager",
                                    "dv-stahl", "dv-text", "dv-trepp", "dv-wink", "fumo", "polyf", "tovis2"));
  const Workplace place;
  // The fatal screen advises copying the backup over a damaged menu, so the two must not differ.
  EXPECT_EQ(place.ReadBytes("DV-MENU.BAK"), place.ReadBytes("DV-MENU.DAT"));
}

TEST(StartLoop, RunsChoicesAndOneEndeLeavesTheTerminalAsFound) {
  const Workplace place;
  TerminalRun run(place, "dv-start");
  // The test types after the expected screen has appeared, and a failed wait ends it, as later
  // keys would reach the wrong program.
  ASSERT_TRUE(run.Shows("10Return"));
  run.Type(KeysToChoose("dv-text"));
  ASSERT_TRUE(run.Shows("Durch Return bestätigen"));
  run.Type("\r0\r");
  ASSERT_TRUE(run.Shows("10Return"));
  run.Type(KeysToChoose("dv-bewst"));
  ASSERT_TRUE(run.Shows("D V - B E W S T"));
  // Nothing of the menu may remain in the bottom row.
  EXPECT_EQ(run.Screen().Row(25), "");
  // The first column job has to be one for DV-BEWST, since its keys go to the program just chosen.
  run.Type(ColumnJobs().front().Keys);
  ASSERT_TRUE(run.Shows(MenuText));
  run.Type("e");
  EXPECT_EQ(run.Finish(), 0);
  EXPECT_TRUE(run.SettingsAreAsFound());
  // A text of line ends alone is an empty screen.
  EXPECT_EQ(run.Screen().Text().find_first_not_of('\n'), std::string::npos);
  EXPECT_THAT(place.PdfText(), HasSubstr("Stützenquerschnitt"));
}

#ifdef __SANITIZE_ADDRESS__
constexpr int Rounds = 20;  // 200 outlast the time limit of a run on a busy machine
#else
constexpr int Rounds = 200;
#endif

// Notes the process that runs it and how many processes the suite has: it runs in a session of its own,
// whose leader is the start program.
constexpr std::string_view NoteProcesses =
    "read -r own </proc/$$/stat; set -- $own; pending=$6; count=0\n"
    "while set -- $pending; [ $# -gt 0 ]; do\n"
    "  process=$1; shift; pending=\"$*\"; children=\n"
    "  { read -r children </proc/$process/task/$process/children; } 2>/dev/null\n"
    "  count=$((count + 1)); pending=\"$pending $children\"\n"
    "done\n"
    "echo \"$PPID $count\" >>eltern";

// A start program that nested its choices, or left processes behind, would change the parent's
// number or the count from one note to the next.
TEST(StartLoop, TheSameProcessRunsEveryChoice) {
  for (const std::string& road : {ChooseFirst, ToTheInnerMenu + ChooseFirst}) {
    const Workplace place;
    // Field 6 of the stat line is the session, whose leader is the first process to be counted;
    // the script then adds the children of each one until none are pending.
    place.WriteScript("wer", NoteProcesses);
    WriteMenu(place, "./wer");
    EXPECT_EQ(place.Run("dv-start", ChooseFirst + Repeat(road, Rounds) + "e").ExitStatus, 0);
    const std::vector<std::string> notes = Split(place.Read("eltern"), '\n');
    // One note comes from the first choice and one from each round.
    ASSERT_EQ(notes.size(), Rounds + 1);
    // Two processes: the start program and the shell that runs the script.
    EXPECT_THAT(notes.front(), EndsWith(" 2"));
    EXPECT_THAT(notes, testing::Each(notes.front()));
  }
}

TEST(StartLoop, AnEndeInTheInnerMenuNeedsOneMore) {
  const Workplace place;
  WriteMenu(place, "000");
  // Three visits do not pile up: one e leaves the inner menu and a second ends the outer one, not
  // one for each visit. With a single e the input runs out at the outer menu.
  const Outcome once = place.Run("dv-start", Repeat(ToTheInnerMenu, 3) + "e");
  EXPECT_EQ(once.ExitStatus, 3);
  EXPECT_THAT(once.Screen.Text(), HasSubstr(MenuText));
  // Keeps the choice stored by the first run from being run again at the start of the second.
  place.Write("DV-WAHL.BAT", "");
  EXPECT_EQ(place.Run("dv-start", Repeat(ToTheInnerMenu, 3) + "ee").ExitStatus, 0);
}

TEST(StartLoop, TheKeyAfterAnEscapeReachesTheNextProgram) {
  const Workplace place;
  WriteMenu(place, "000");
  // The Escape leaves the inner menu and the e ends the outer one. Were the two bytes taken as one
  // key, the e would be lost and the run would not end with 0.
  const std::string keys = ToTheInnerMenu + "\x1B" + "e";
  EXPECT_EQ(place.Run("dv-start", keys).ExitStatus, 0);

  place.Write("DV-WAHL.BAT", "");
  // The same keys once more through a terminal, where an Escape can also begin the sequence of a
  // function key.
  TerminalRun run(place, "dv-start");
  run.Type(keys);
  EXPECT_EQ(run.Finish(), 0);
}

TEST(StartLoop, RunsTheStoredChoiceFirstAndGoesOnWhateverItIs) {
  // A stored command that does not exist, the start program itself, and no batch at all.
  const std::pair<std::string, std::string> cases[] = {
      {"nirgends DV-MB\n", NotFound + "nirgends"},
      {"DV-START DV-MB\n", "ruft sich selbst auf"},
      {"", NotFound + "DV-WAHL"},
  };
  for (const auto& [batch, message] : cases) {
    const Workplace place;
    // An empty text stands for a missing file here, not for an empty one.
    batch.empty() ? place.Remove("DV-WAHL.BAT") : place.Write("DV-WAHL.BAT", batch);
    // The command must not pass through a shell: touch then makes files with just these names,
    // whereas a shell would split at the semicolon and redirect the output.
    WriteMenu(place, "touch a;b $(c) >d");
    const Outcome run = place.Run("dv-start", ChooseFirst + "e");
    EXPECT_TRUE(run.Saw(message));
    EXPECT_EQ(run.ExitStatus, 0) << batch;
    EXPECT_TRUE(place.Has("a;b") && place.Has("$(c)") && place.Has(">d")) << batch;
  }
}

TEST(StartLoop, TheFatalScreenOutlastsTheSuite) {
  const Workplace place;
  place.Remove("DV-MENU.DAT");
  const Frame left = place.Run("dv-start", "").Screen;
  EXPECT_THAT(left.Text(), StartsWith("\n\n\n\n"
                                      "         Fataler Fehler :\n"
                                      "         ----------------\n\n"
                                      "         Datei  DV-MENU.DAT  ist nicht vorhanden oder fehlerhaft !\n\n"
                                      "         Datei korrigieren oder Sicherung kopieren :\n\n"
                                      "         durch   :\\ copy DV-MENU.BAK DV-MENU.DAT\n\n"));
  // The copy command stands in row 12, so the cursor is left just below the message.
  EXPECT_EQ(left.CursorRow, 13);
}

TEST(SecondStarter, RunsTheCadBatchAndReturnsToTheMenu) {
  const Workplace place;
  WriteMenu(place, "DVSTART2");
  place.Write("dv-wahl2.bat", "dc2-sch\n");
  // The batch names a command that does not exist yet, which is reported and still ends with 0.
  const Outcome without = place.Run("dv-start", ChooseFirst + " ");
  EXPECT_TRUE(without.Saw(NotFound + "dc2-sch"));
  EXPECT_EQ(without.ExitStatus, 0);

  place.Write("DC2-SCH.BAT", "touch gezeichnet\n");
  // Without keys it is the choice stored by the first run that starts DVSTART2 again, and this
  // time dc2-sch is found as a batch file.
  EXPECT_THAT(place.Run("dv-start", "").Screen.Text(), HasSubstr(MenuText));
  EXPECT_TRUE(place.Has("gezeichnet"));
}

}  // namespace
}  // namespace dravok
