// The toolbox as DV-BEWST uses it.
#include "platform/date.h"
#include "tests/harness/terminal_run.h"
#include "tests/harness/workplace.h"
#include "toolbox/project_file_dialog.h"
#include "toolbox/prompts.h"
#include "toolbox/screen_mode_file.h"

namespace dravok {
namespace {

using namespace std::string_literals;

// The blank is the key for which the title page waits; the rest answers the program's questions up
// to the print dialog.
const std::string ToPrintDialog = " \r\r12,-\r0,\r\r" + Repeat("4\r20\r\r\r\r\r\r", 2) + "\r";

// Compares the whole header byte for byte, from the first code to the start of the report. Type 99
// must print like type 1, and type 2.5 must print the bare text, as its codes are all empty here.
TEST(PageHeader, HasEachPrintersBytes) {
  struct Case {
    std::string Type, QualityOff, Margin7, Margin10, StrikeOn, StrikeOff, WideOn, WideOff;
  };
  const Case cases[] = {
      {"1", "\033x\0"s, "\033l\007", "\033l\012", "\033G", "\033H", "\033W\1", "\033W\0"s},
      {"99", "\033x\0"s, "\033l\007", "\033l\012", "\033G", "\033H", "\033W\1", "\033W\0"s},
      {"2", "\033F", "\033X\007P", "\033X\012P", "\033%G", "\033%H", "\033W\1", "\033W\0"s},
      {"3", "\033F", "\033l\007", "\033l\012", "\033G", "\033H", "\033W\1", "\033W\0"s},
      {"2.5"},
  };
  for (const Case& c : cases) {
    const Workplace place;
    place.Write("drucker.sys", c.Type + "\n");
    // The second line is 5 characters too long for the letterhead and must be cut to 55.
    place.WriteBytes("briefkopf.txt", "Büro\n" + Repeat("x", 60));
    // The job number and the free text are too long as well; 8 and 60 characters of them may
    // appear.
    const Outcome run =
        place.Run("dv-bewst", ToPrintDialog + "j\r123456789012\rP1\r" + Repeat("t", 75) + "\r\r");
    std::string expected =
        c.QualityOff + c.Margin7 + Repeat("-", 30) + " <Dravok> " + Repeat("-", 30) + "\r\n";
    // The umlaut is one byte on the printer. The name's 4 characters are filled up to 55 with 51
    // blanks, and 5 more stand before the date.
    expected += c.StrikeOn + "B\x81ro" + Blanks(56) + DateText(Today()) + "\r\n";
    expected += Repeat("x", 55) + "     Seite:   1" + c.StrikeOff + "\r\n" + Repeat("-", 70) + "\r\n";
    expected += c.Margin10 + "\r\n" + c.StrikeOn + "Auftrags Nr. " + c.WideOn + "12345678" + c.WideOff;
    expected += "  Position Nr. " + c.WideOn + "P1" + c.WideOff + "\r\n" + Repeat("t", 60) + c.StrikeOff +
                "\r\n\r\nSt";
    EXPECT_THAT(run.Printed, StartsWith(expected)) << c.Type;
  }
}

TEST(PrintJob, KeepsItsAnswersCommasIncluded) {
  const Workplace place;
  // The first round gives all four answers, and the 1 asks for a correction. The second round says
  // n, which skips the other questions, yet their answers must reach the file. The quotes keep the
  // comma in the answer and are not saved.
  place.Run("dv-bewst", ToPrintDialog + "J\r\"47,11\"\rP2\rHalle\r1\rn\r\r");
  EXPECT_EQ(place.Read("drucken.1ft"), "n\n47,11\nP2\nHalle\n");
  EXPECT_FALSE(place.Has("ausdruck"));

  // The saved default is now n, so a 1 must be typed to get to the other questions. The input ends
  // at the correction question, which leaves the page on the screen for the checks.
  const Frame dialog = place.Run("dv-bewst", ToPrintDialog + "1\r\r\r\r").Screen;
  EXPECT_EQ(dialog.Row(8), "Eingaben und Ergebnisse auf Drucker ? (J/N) <n > 1");
  EXPECT_EQ(dialog.Row(10), "Bitte Auftragsnummer angeben  <47,11 >");
  EXPECT_EQ(dialog.Row(12), "Bitte Positionsnummer angeben <P2 >");
  EXPECT_EQ(dialog.Row(15), "     < Halle >");
}

// Form feeds, escapes and tabs in the two files must be printed as blanks. Otherwise a form feed
// would begin a new page, and the escape before the @ would reset the printer.
TEST(PrintJob, CannotSteerThePrinterFromADamagedFile) {
  const Workplace place;
  place.WriteBytes("drucken.1ft", "j\r\n47\f11\r\nP\x1B@2\r\nHal\tle\r\n");
  place.WriteBytes("briefkopf.txt", "B\x81ro\fA\r\n");
  // Four RETURNs accept the damaged defaults and the fifth declines the correction.
  const Outcome run = place.Run("dv-bewst", ToPrintDialog + "\r\r\r\r\r");
  EXPECT_THAT(run.Printed, AllOf(HasSubstr("\033GB\x81ro A  "), HasSubstr("\033W\00147 11\033W\0"s),
                                 HasSubstr("\033W\001P @2\033W\0"s), HasSubstr("Hal le\033H")));
  EXPECT_EQ(run.Pages().size(), 1);
}

TEST(ErrorReport, ComesOncePerFailingStepAndTheProgramGoesOn) {
  // The open counts as one failure and so does the read of a value: drucker.sys has one value,
  // which makes 2 reports, and SCR-MODI.SYS has twelve, which makes 13.
  for (const auto& [file, reports] : {std::pair{"drucker.sys", 2}, {"SCR-MODI.SYS", 13}}) {
    const Workplace place;
    place.Remove(file);
    const Frame first = place.Run("dv-bewst", "").Screen;
    EXPECT_EQ(first.Row(23), "A C H T U N G  ! Fehler  53  in  0  !  RETURN drücken ...");
    EXPECT_THAT(first.Row(24), HasSubstr(file));
    // With one RETURN too few, the last report still waits and the title must not have appeared.
    EXPECT_FALSE(place.Run("dv-bewst", Repeat("\r", reports - 1)).Saw("Programmname"));
    EXPECT_THAT(place.Run("dv-bewst", Repeat("\r", reports)).Screen.Text(), HasSubstr("Programmname"));
  }
}

TEST(ErrorReport, TellsOfFailedWritesAndPrinters) {
  const std::string printed = ToPrintDialog + "j\r\r\r\r\r";
  const int printed_lines = 31;

  Workplace no_printer;
  no_printer.Environment["DRAVOK_PRINTER"] = "fehlt/lpt1";
  // Printing goes on after a report, so the failing printer needs many RETURNs before the program
  // takes the next answer.
  const Outcome unprinted = no_printer.Run("dv-bewst", printed + Repeat("\r", printed_lines) + "e\r\r\r");
  EXPECT_TRUE(unprinted.Saw("Drucker fehlt/lpt1 ist nicht bereit."));
  EXPECT_EQ(unprinted.ExitStatus, 0);

  const Workplace no_directory;
  // An ordinary file takes the name under which the printed pages would be stored.
  no_directory.Write("ausdruck", "");
  EXPECT_TRUE(no_directory.Run("dv-bewst", printed).Saw(ErrorReportText));

  const Workplace no_job_file;
  no_job_file.Block("drucken.1ft");
  // The first five RETURNs confirm the failed open and the four failed reads. Of the six after the
  // j, five complete the dialog and the last confirms the failed save.
  const Outcome unsaved = no_job_file.Run("dv-bewst", ToPrintDialog + Repeat("\r", 5) + "j\r\r\r\r\r\re\r");
  EXPECT_THAT(unsaved.ScreenWith("drucken.1ft: kein Zugriff").Text(), HasSubstr("freie Textzeile"));
  // The answers still count without their file, so the page is printed.
  EXPECT_EQ(unsaved.Pages().size(), 1);

  // The sheet is saved, and found too large, while the next question waits; that stays in its place.
  const Workplace full_disk;
  // The limit of one block per file imitates a full disk, and exec makes the program itself run
  // under it.
  full_disk.WriteScript("voll", "ulimit -f 1; exec " + QuotedProgramPath("dv-bewst"));
  TerminalRun unsaved_sheet(full_disk, full_disk.Path("voll").string());
  unsaved_sheet.Type(printed);
  ASSERT_TRUE(unsaved_sheet.Shows("Datenträger voll"));
  // The RETURN confirms the report, and the 33 must then appear at the question that was already
  // waiting on row 5.
  unsaved_sheet.Type("\r33");
  ASSERT_TRUE(unsaved_sheet.Shows("= 33"));
  EXPECT_EQ(unsaved_sheet.Screen().Row(5), "Breite (cm)           = 33");
}

TEST(Colours, AreSwitchedOnlyAboveModeSix) {
  for (const auto& [mode, title, prompt] : {std::tuple{"6", 7, 7}, {"7", 5, 1}}) {
    const Workplace place;
    // Both runs get the same colours 1 to 5, so a difference can come only from the mode. Mode 6
    // must show 7 for title and prompt alike.
    place.Write("SCR-MODI.SYS", "a\nb\n"s + mode + "\n0\n16 Farben, VGA\n640\n480\n1\n2\n3\n4\n5\n");
    const Frame screen = place.Run("dv-bewst", "").Screen;
    // The program name starts here: row 4 of the title page, after an indent of 23.
    EXPECT_EQ(screen.ColourAt(4, 24), title);
    EXPECT_EQ(screen.ColourAt(23, 6), prompt);
  }
}

TEST(ScreenModeFile, ReadsBothNumberFormsAndTheDescriptionWhole) {
  const std::string heading = "SCR-MODI.SYS :  GRAFIK-ANALYSE\n==============================\n";
  // The records cover numbers with and without blanks, a fourth line other than 0, which must have
  // no effect, and a description whose double blank must survive.
  const std::pair<std::string, std::string> records[] = {
      {" 9 \n 0 \n16/4 Farben, EGA - VGA\n 640 \n 350 \n 10 \n 11 \n 12 \n 13 \n 14 \n",
       "16/4 Farben, EGA - VGA"},
      {"9\n7\n16/4 Farben, EGA - VGA\n640\n350\n10\n11\n12\n13\n14\n", "16/4 Farben, EGA - VGA"},
      {"9\n0\n2 Farben,  CGA - EGA - VGA - MCGA\n640\n350\n10\n11\n12\n13\n14\n",
       "2 Farben,  CGA - EGA - VGA - MCGA"},
  };
  for (const auto& [lines, description] : records) {
    RecordReader in(heading + lines);
    const ScreenModeRecord record = ReadScreenModeRecord(in);
    EXPECT_EQ(std::tuple(record.ScreenMode, record.ScreenModeText, record.Resolution.Width,
                         record.Resolution.Height, record.Colours),
              std::tuple(9, description, 640, 350, ScreenColours{10, 11, 12, 13, 14}))
        << lines;
  }
}

// A 0 or a text without a number must replace the 6, and a unit after the number is ignored.
TEST(InputDefault, OnlyAnEmptyAnswerKeepsTheValue) {
  for (const auto& [answer, value] :
       {std::pair{"", 6.0f}, {"0", 0.0f}, {"m", 0.0f}, {"2.5m", 2.5f}, {"-.5", -0.5f}}) {
    EXPECT_EQ(InputDefault(answer, 6), value) << answer;
  }
}

// Two characters stay as typed whether or not they name a drive, and an empty answer stays empty,
// which the dialog then refuses.
TEST(Drive, IsCompletedSoThatANameCanFollow) {
  for (const auto& [typed, completed] :
       {std::pair{"C", "C:"}, {"C:", "C:"}, {"AB", "AB"}, {"C:\\P", "C:\\P\\"}, {"C:\\", "C:\\"}, {"", ""}}) {
    EXPECT_EQ(CompleteDrive(typed), completed);
  }
}

}  // namespace
}  // namespace dravok
