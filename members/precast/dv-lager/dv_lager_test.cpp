/*
 * Runs the whole program on typed keys and checks screens, printed sheets and the stored answers.
 * The key strings below are put together page by page, and a bare return accepts the default
 * shown, so their number has to match the questions exactly: one too many or too few shifts all
 * later answers. Each run starts in its own Workplace, whose file supplies the sample values
 * unless a test blocks it.
 */
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

const std::string Title = " ";
const std::string Key = " ";
// The installation's sample: type 610, 10 mm, on 30 × 20 cm, 150 kN with 10 kN across, B45 and BSt 420.
const std::string SampleSeries = "\r\r\r";
// Four dimensions and the confirmation of the page. The other pages follow the same pattern: one
// return for each question and one more to confirm.
const std::string SampleGeometry = "\r\r\r\r\r";
const std::string SampleLoads = "\r\r\r\r";
// The extra key leaves the screen with the horizontal result. The whole string belongs only where
// the horizontal force is not 0, since otherwise neither page appears.
const std::string SampleDowel = "\r\r\r" + Key;
const std::string SampleToSizePage = SampleSeries + SampleGeometry + SampleLoads + SampleDowel + Key;
const std::string SameSize = "\r\r\r";
// Accepting a proposal takes two rounds: the first confirmation leads to the result with the
// chosen size, the key leaves that screen, and the second confirmation ends the design.
const std::string ConfirmSize = SameSize + Key + SameSize;
const std::string Print = "3\rj\r\r\r\r\r";

TEST(DvLager, DesignsSavesAndPrintsABearingWithADowel) {
  Workplace place;
  // The smaller of 35 and 30 cm leaves 240 mm of width, and 20 cm leaves 140 mm of length. The
  // angle .5 is above 0.099, so it counts as degrees and gives class 0.01. The 10 kN across need
  // 16.49 mm, cut to 16, and a hole of 40 mm.
  const std::string inputs =
      "1\r10\r\r"
      "35\r30\r20\r22.5\r\r"
      "150\r10\r.5\r\r"
      "4\r420\r\r";
  const Outcome run =
      place.Run("dv-lager", Title + inputs + Key + Key + "100\r120\r\r" + Key + SameSize + Print + "0\r");

  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.ScreenWith("Horizontalbemessung").Row(12),
            "       gew. Material: Beton B 45    Stahl BSt 420");
  // The proposal: 0.873 × 16.478 N/mm² on 105 × 105 mm.
  EXPECT_TRUE(run.Saw("       zul. Auflagerkraft     158.60 KN"));
  EXPECT_EQ(run.ScreenWith("mit vorgewählter Größe:").Row(11), "       Lager Länge     120 mm");
  EXPECT_EQ(run.ScreenWith("Kennziffer").Row(13), "         ║   Programm beenden              :  0   ║");
  // The answers are stored in the order of BearingLastInput, one to a line and as numbers typed in
  // cm, kN and degrees; the chosen 100 × 120 mm are not among them.
  EXPECT_EQ(place.Read("Lager1.krv"), " 1 \n 10 \n 35 \n 30 \n 20 \n 22.5 \n 150 \n 10 \n .5 \n 4 \n 420 \n");
  // 0.873 × (15.673 + 20 × (18.923 − 15.673) / 100) = 14.25
  EXPECT_THAT(run.Printed, EndsWith(PrinterBytes("\033\016KRV - BAULAGER\n"
                                                 "\033\016==============\n"
                                                 "\n\n"
                                                 "Lagerbemessung Geometrie\n"
                                                 "------------------------\n"
                                                 "\n"
                                                 "    Balken - Breite im Auflagerbereich        35.00 cm\n"
                                                 "    Auflager - Breite im Auflagerbereich      30.00 cm\n"
                                                 "\n"
                                                 "    Balken - Länge im Auflagerbereich         20.00 cm\n"
                                                 "    Auflager - Länge im Auflagerbereich       22.50 cm\n"
                                                 "\n"
                                                 "    Max. Lager - Breite beträgt    240 mm\n"
                                                 "    Max. Lager - Länge  beträgt    140 mm\n"
                                                 "\n\n"
                                                 "Ergebnisse Horizontalbemessung\n"
                                                 "------------------------------\n"
                                                 "\n"
                                                 "    vorh.  horizontale Auflagerkraft von   10.00 KN\n"
                                                 "    kann durch folgende Maßnahme aufgenommen werden:\n"
                                                 "\n"
                                                 "    Querkraft-Dorn mit D= 16 mm erforderlich.\n"
                                                 "    -----------------------------------------\n"
                                                 "    gew. Material: Beton B 45   Stahl BSt 420 \n"
                                                 "\n\n"
                                                 "Ergebnisse Lagerbemessung\n"
                                                 "-------------------------\n"
                                                 "\n"
                                                 "Typ  KRV Baulager TYP 610   Dicke  10  mm\n"
                                                 "==============================================\n"
                                                 "\n"
                                                 "    Lager Breite    100 mm\n"
                                                 "    Lager Länge     120 mm\n"
                                                 "\n"
                                                 "    mit Bohrung D= 40 mm für Querkraft-Dorn mit D= 16 mm\n"
                                                 "\n"
                                                 "    zul. Spannung           14.25 N/mm2\n"
                                                 "    zul. Auflagerkraft     171.00 KN\n"
                                                 "    --------------------------------\n"
                                                 "\n"
                                                 "    vorh. Auflagerkraft    150.00 KN  =  88 % Ausnutzung\n"
                                                 "\n"
                                                 "    Drehwinkel - Klasse beträgt  0.010 rad (Bogenmaß)\n"
                                                 "\n\n" +
                                                 Blanks(46) + "  120 mm\n" +           //
                                                 Blanks(46) + "╔═══════╗\n" +          //
                                                 Blanks(46) + "║   O   ║  100 mm\n" +  //
                                                 Blanks(46) + "╚═══════╝\n\f\033l\001")));
}

TEST(DvLager, PrintsAFailureWithoutSavingAndStartsAnewFromTheFile) {
  Workplace place;
  const std::string stored = place.Read("Lager1.krv");
  // The room of 240 × 140 mm can end at 245 × 145, which carries 710.5 kN even at 20 N/mm², so
  // 9000 kN must fail. The 1 kN across needs only 5 mm of dowel and is left to friction. No size
  // page follows, hence no keys for one.
  const std::string too_heavy = SampleSeries + SampleGeometry + "9000\r1\r\r\r" + SampleDowel + Key;
  const Outcome run =
      place.Run("dv-lager", Title + too_heavy + Print + "1\r" + Title + SampleSeries + SampleGeometry);

  EXPECT_EQ(run.ScreenWith("keine Lagerbemessung").Row(6), "   keine Lagerbemessung möglich!");
  EXPECT_THAT(run.PrintedText(), AllOf(HasSubstr("Baulager Reibung ist ausreichend!"),
                                       HasSubstr("    keine Lagerbemessung möglich!"), Not(HasSubstr("╔"))));
  EXPECT_EQ(place.Read("Lager1.krv"), stored);
  // The new start offers 150 kN from the file, not the 9000 typed before.
  EXPECT_THAT(run.Screen.Row(5), EndsWith("<  150.00> ="));
}

TEST(DvLager, ACorrectionKeepsTheAnswersButNoOldResult) {
  // Choice 1 stands for 5 mm. The horizontal force of 0 drops the material page and its result
  // screen, so the string goes from the loads straight to the key that leaves the bearing result.
  const std::string thin_without_dowel = "\r1\r\r" + SampleGeometry + "\r0\r\r\r" + Key;
  // The defaults are now the corrected answers, so the same returns keep 5 mm and no force, and
  // again no dowel keys are needed. Only the width changes, to 150 mm on a length of 90.
  const std::string wider =
      "2\r" + SampleSeries + SampleGeometry + SampleLoads + Key + "150\r\r\r" + Key + SameSize;
  const Outcome run = Workplace().Run("dv-lager", Title + SampleToSizePage + ConfirmSize + "4\r-1\r3.2\r2\r" +
                                                      thin_without_dowel + ConfirmSize + Print + wider +
                                                      "2.6\rj\r\r\r\r\r.4\r");
  EXPECT_EQ(run.ExitStatus, 0);
  // Two pages also mean that 4, -1 and 3.2 at the menu printed nothing, while 2.6 was taken as 3.
  ASSERT_EQ(run.Pages().size(), 2);
  // 20 N/mm² carry 150 kN on 90 × 90 mm.
  EXPECT_THAT(run.Pages()[0], AllOf(HasSubstr("║   ║   90 mm"), HasSubstr("Klasse beträgt  0.000 rad")));
  // Wider than long, so the sketch has five columns and a further row below the one with the
  // width.
  EXPECT_THAT(run.Pages()[1], HasSubstr("║     ║  150 mm\n" + Blanks(46) + "║     ║\n"));
  // The first design had a dowel; after the correction no trace of it may reach the paper.
  EXPECT_THAT(run.PrintedText(), AllOf(Not(HasSubstr("Horizontal")), Not(HasSubstr("Bohrung"))));
}

TEST(DvLager, AcceptsOnlyASizeThatItHasShownAsChosen) {
  // Stops where the size has been shown as chosen once, so that an unchanged confirmation is
  // enough to reach the menu.
  const std::string second_size_page = Title + SampleToSizePage + SameSize + Key;
  // 264 and 154 are a tenth beyond 240 and 140 and still pass; 265 and 155 do not. A size of 50 ×
  // 50 grows back to 105. Where a try was corrected with 2 or refused for a length of 45, the size
  // that is confirmed next is calculated and shown again instead of being accepted.
  const std::pair<std::string, std::string> cases[] = {
      {SameSize, "Kennziffer"},
      {"105\r105\r\r", "Kennziffer"},
      {"264\r154\r\r", "Lager Breite    264 mm"},
      {"50\r50\r\r", "Lager Breite    105 mm"},
      {"200\r\r2\r" + SameSize, "Lager Breite    200 mm"},
      {"200\r45\r\r\r105\r\r", "Lager Breite    200 mm"},
      {"45\r\r", "[ mm ]  <   45> ="},
      {"265\r", InputErrorText},
      {"\r155\r", InputErrorText},
  };
  for (const auto& [keys, shown] : cases)
    EXPECT_THAT(Workplace().Run("dv-lager", second_size_page + keys).Screen.Text(), HasSubstr(shown)) << keys;
}

TEST(DvLager, RefusedAnswersComeBackAsDefaultsAtTheTopOfTheirPage) {
  const std::string loads = SampleSeries + SampleGeometry;
  // 10.99 cm leaves 49.9 mm, just short of the smallest side, while 11 passes and the length of 10
  // after it fails. An angle of .099 still counts as radians and exceeds the last class. In the
  // last case 3E38 is taken as βS, but its product with βR leaves the range of a float; the finite
  // check ends the design with an error report, and the first page returns with type 2 kept.
  const std::array<std::string, 3> cases[] = {
      {"3\r", InputErrorText, "Lagertyp < 3> ="},
      {"2\r6\r", InputErrorText, "Lagertyp < 2> ="},
      {SampleSeries + "31\r10.99\r", InputErrorText, "<  31.00> ="},
      {SampleSeries + "11\r\r10\r\r", InputErrorText, "<  11.00> ="},
      {loads + "0\r", InputErrorText, "<    0.00> ="},
      {loads + "7\r-1\r", InputErrorText, "<    7.00> ="},
      {loads + "7\r\r.099\r", InputErrorText, "<    7.00> ="},
      {loads + SampleLoads + "25\r", InputErrorText, "Betongüte                < 2 >   ="},
      {loads + SampleLoads + "5\r3\r", InputErrorText, "Betongüte                < 5 >   ="},
      {"2\r\r\r" + SampleGeometry + SampleLoads + "\r3E38\r\r", ErrorReportText, "Lagertyp < 2> ="},
  };
  for (const auto& [keys, message, question] : cases) {
    // The added return clears the message, so that the cursor stands at the first question of the
    // page when the run ends.
    const Outcome run = Workplace().Run("dv-lager", Title + keys + "\r");
    EXPECT_TRUE(run.Saw(message)) << keys;
    EXPECT_THAT(run.Screen.Row(run.Screen.CursorRow), EndsWith(question)) << keys;
  }
}

TEST(DvLager, GoesOnWhenItsFileCanBeNeitherReadNorWritten) {
  Workplace place;
  place.Block("Lager1.krv");
  // These returns clear the error reports at the start, before the first answer is due.
  const std::string reports = Repeat("\r", 12);
  // With no file to read, force and angle default to 0, so there is no dowel page. The room is 340
  // × 140 mm, where the width alone cannot carry 300 kN and the second search ends at 145 × 145.
  const std::string inputs =
      "2\r2\r\r"
      "40\r40\r20\r20\r\r"
      "300\r\r\r\r";
  const Outcome run =
      place.Run("dv-lager", Title + reports + inputs + Key + ConfirmSize + "\r" + Print + "0\r");
  EXPECT_EQ(run.ExitStatus, 0);
  // The report comes up over the size page, which shows that the answers are written as soon as
  // the size is accepted, before the menu. The return ahead of Print clears it.
  EXPECT_THAT(run.ScreenWith(ErrorReportText).Text(), HasSubstr("Wahl der Lagerabmessungen"));
  EXPECT_THAT(run.PrintedText(), AllOf(HasSubstr("VERAM TOLUK"), HasSubstr("║   ║  145 mm")));
}

}  // namespace
}  // namespace dravok
