// TOVIS2 itself, and the way through all three programs.
#include "platform/date.h"
#include "platform/programs.h"
#include "tests/harness/terminal_run.h"
#include "tests/jobs/frame_keys.h"

namespace dravok {
namespace {

using namespace frame_keys;

// If start occurs nowhere, find returns npos and substr throws std::out_of_range, so the test
// fails instead of comparing the wrong text.
std::string From(const std::string& text, std::string_view start) {
  return text.substr(text.find(start));
}

// The first run types the portal and saves it; the second, in the same workplace, loads the files
// and must print the same results. One key string feeds a whole run, so an added prompt shifts
// each later answer.
TEST(Tovis2, TakesAPortalFromTheKeyboardToOnePrintoutAndLoadsItAgain) {
  Workplace place;
  const std::string saved = File("HALLE") + File("HALLE") + File("HALLE");
  const std::string both_orders = "1\r" + Pictures + "1\r" + Pictures;
  const std::string wind_alone = "1\r\r1\r2,10,0,0\r\r\r\r" + NoProtocol + "\r1\r" + Pictures + "\r";
  const Outcome typed = place.Run("tovis2", Start + HalfPortal + PortalLoads + RightLeg + "1\r\r" + saved +
                                                both_orders + wind_alone + Finish);

  EXPECT_EQ(typed.ExitStatus, 0);
  EXPECT_EQ(typed.Screen.Row(9), "    Ende der Berechnungen");
  const std::vector<std::string> pages = typed.Pages();
  ASSERT_EQ(pages.size(), 4);
  // Of the 55 lines, the results' title is allowed two more than it prints, and so are the forces' heading
  // and end together; the heading of the second order prints one more.
  const std::array<size_t, 4> fill_lacking{0, 0, 5, 4};
  for (int page = 1; page <= 4; ++page) {
    const std::vector<std::string> lines = Split(pages[page - 1], '\n');
    ASSERT_EQ(lines.size(), 65 - fill_lacking[page - 1]) << pages[page - 1];
    EXPECT_EQ(lines[2], PadRight("Halle 3", 60) + DateText(Today()));
    EXPECT_EQ(lines[3], PadRight("Meier", 60) + Format("Seite:####", page));
    // Counted from the end, because the pages differ in length: 65, 65, 60 and 61 lines.
    EXPECT_EQ(lines[lines.size() - 3], "Büro Ost");
  }
  EXPECT_THAT(pages[0], AllOf(HasSubstr("  4     6.000     0.000   1 1 0\n"), HasSubstr("E=   30,000,000.\n"),
                              HasSubstr("  3     3     4   99.000000  0.004000\n")));
  EXPECT_THAT(pages[1], HasSubstr("  2   +20.000   +20.000    +0.000    +0.000\n"));
  // The thrust is qL²/(4h(2k + 3)) = 10.385 kN with k = h/L; the wind adds ±5 kN and ±20 kNm.
  EXPECT_THAT(pages[2], AllOf(HasSubstr("  2   -15.385   -15.385   +53.333   -66.667   -21.538   -61.538\n"),
                              HasSubstr("Theorie 2. Ordnung")));
  // Wind alone: half of 10 kN goes to each side, and 5 · 4 m gives 20 kNm at the corners, balanced
  // by 2 · 20 / 6 = 6.667 kN across the beam. Page three adds the same 20 to -10.385 · 4 =
  // -41.538, hence -21.538 and -61.538.
  EXPECT_THAT(pages[3], HasSubstr("  2    -5.000    -5.000    -6.667    -6.667   +20.000   -20.000\n"));
  // The count 13 is needed because the expected bytes contain a zero; without it the string would
  // end after x.
  EXPECT_THAT(typed.Printed, AllOf(StartsWith(std::string("\033@\r\n\033x\0\033l\007---", 13)),
                                   EndsWith("---\r\n\f\r\n\033@")));
  EXPECT_THAT(place.PdfText(), AllOf(HasSubstr("Stabzahl NS= 3"), HasSubstr("Seite:   4")));
  EXPECT_EQ(place.Read("HALLE---.KO4"), "\"Am Weg 1\"\n");

  const Outcome loaded = place.Run(
      "tovis2", Start + File("halle") + File("halle") + NoProtocol + NoSaving + both_orders + Finish);
  // Compared from the results' title on, since the headings above it differ: the loaded run has
  // blanks where the typed one has the project name.
  EXPECT_EQ(From(loaded.PrintedText(), "Ergebnisse"), From(pages[2], "Ergebnisse"));
  EXPECT_THAT(loaded.PrintedText(), HasSubstr(Blanks(60) + DateText(Today())));
}

TEST(Tovis2, AsksForTheDriveUntilItIsConfirmed) {
  Workplace place;
  place.Write("PROJ1/HALLE---.SYS", BeamSystem);
  const Outcome run = place.Run("tovis2", "  \r\rA\r2\rC:\\PROJ1\r-1\r");
  EXPECT_EQ(run.ScreenWith("Programmname").Row(13),
            "   Bearbeitungsstand     : REL 3.21                                  '1.92");
  EXPECT_TRUE(run.Saw("Fehlerhafte Eingabe !"));
  EXPECT_TRUE(run.Saw("Laufwerk    :  A:"));
  // The closing backslash is added by the program; the folder was typed without it.
  EXPECT_EQ(run.ScreenWith("Laufwerk    :  C:\\PROJ1\\").Row(10),
            "             Monitor     :  16 Farben, VGA");
  EXPECT_EQ(run.Screen.Row(4), "HALLE---.SYS");
}

// The key is sent only after the start screen has been seen; with all keys given in advance,
// nothing would show that it waits.
TEST(Tovis2, ShowsTheStartScreenUntilAKeyIsPressed) {
  const Workplace place;
  TerminalRun run(place, "tovis2");
  ASSERT_TRUE(run.Shows("Beliebige Taste drücken ..."));
  EXPECT_THAT(run.Screen().Row(9), StartsWith("     **"));
  run.Type("x");
  EXPECT_TRUE(run.Shows("T O V I S 2 . E X E"));
}

TEST(Tovis2, SaysWhatAProgramLacksToStart) {
  Workplace place;
  place.Remove("SCR-MODI.SYS");
  // With the settings file gone, TOVIS2 names the file, while the two modules refer the user to
  // TOVIS2.
  const std::pair<const char*, const char*> cases[] = {
      {"tovis2", "SCR-MODI.SYS"}, {"t2modul1", "bitte TOVIS2 starten"}, {"t2modul2", "bitte TOVIS2 starten"}};
  for (const auto& [program, message] : cases) {
    const Outcome run = place.Run(program, "   ");
    EXPECT_EQ(run.ExitStatus, ExitFailed);
    EXPECT_TRUE(run.Saw(message));
  }
}

TEST(Tovis2, EndsOnDamagedScreenSettingsAndBearsOddOnes) {
  Workplace place;
  WriteBeam(place);
  const std::string colours = "3\n3\n3\n3\n3\n";
  // The first list stops before the height and the second has a word for its first number; both
  // end the program. Zero, negative or huge sizes and the mode 99 can be read as numbers, so the
  // job must still run to its end.
  const std::pair<std::string, int> cases[] = {
      {"12\n0\nVGA\n640\n", ExitFailed},
      {"zwölf\n0\nVGA\n640\n480\n" + colours, ExitFailed},
      {"12\n0\nVGA\n0\n0\n" + colours, 0},
      {"99\n0\nVGA\n99999\n-1\n" + colours, 0},
  };
  const std::string job = LoadBeam + NoProtocol + NoSaving + "\r" + Pictures + "\r" + Finish;
  for (const auto& [settings, status] : cases) {
    place.Write("SCR-MODI.SYS", "Titel\n=====\n" + settings);
    const Outcome run = place.Run("tovis2", job);
    EXPECT_EQ(run.ExitStatus, status) << settings;
    EXPECT_TRUE(run.Saw(status == 0 ? "Ende der Berechnungen" : "SCR-MODI.SYS")) << settings;
  }
}

}  // namespace
}  // namespace dravok
