/*
 * Runs the facade program on typed keys against real order and position files, and checks the
 * screens, the print and what is left on disk. The key strings mirror the sequence of prompts:
 * title, lists, order, presets, then the menu with the values of a position. Several tests run the
 * program twice or prepare its files, because finding stored data again is part of what they
 * check. Expected forces can be followed by hand through the anchor design.
 */
#include "platform/programs.h"
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

const std::string Title = " ";
const std::string NoLists = " \r";
const std::string Lists = " j\r ";
const std::string KeepPresets = Repeat("\r", 6);
const std::string NewOrder = Title + NoLists + "123\rRathaus\rj\r" + KeepPresets;
// The two empty answers accept the number and name of the order that is already in the file.
const std::string StoredOrder = Title + NoLists + "\r\r" + KeepPresets;
const std::string Results = "\r  ";
// Covers the ten values that follow the name of a position, so a test that types some of them must
// shorten the rest.
const std::string KeepValues = Repeat("\r", 10) + Results;
const std::string End = "11\r";

// Also serves as the input of later tests, so it has to match the written format exactly, down to
// the blank before the line end.
const std::string OrderLine = "\"123\"\"Rathaus\" 12  45  1.88 \n";
// After the name come height class, wall distance, width, height, thickness, support distance,
// screw distance, the two opening sides and the static depth. The dialog asks in another order,
// with the opening before the thickness.
const std::string SinglePanelLine = "\"F1\" 2  .12  3  2.5  .12  .1  .1  1  1  .085 \n";
const std::string BandLine = "\"F2\" 3  .12  6  2  .14  0  .15  0  0  .105 \n";

std::string DefaultLine(const std::string& name) {
  return '"' + name + "\" 1  .12  1  1  .12  .1  .1  0  0  .085 \n";
}

std::string Underlined(const std::string& text) {
  // The zero byte is appended as a character, because a string literal would end at it.
  return PrinterBytes("\033-\001" + text + "\033-") + '\0';
}

// G = 6.5 · 0.12 · 25, L = 2.3 m, E2 = 0.708, E3 = 2.366, Pd = −1.5, Ps = 1.26 kN; l = 0.8 · 3 m.
TEST(DvFassa, PrintsASinglePanel) {
  Workplace place;
  // The last preset, 2, chooses the embedded part. Of the panel, only height class 2, a width of
  // 3, a height of 2.5 and an opening of 1 by 1 are typed; the other values are defaults.
  const Outcome run = place.Run("dv-fassa", Title + NoLists + "123\rRathaus\rj\r\r\r\r\r\r2\r" +
                                                "1\r\r2\r\r3\r2.5\r1\r1\r\r\r\r\r" + Results + End);
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.ScreenWith("IHRE WAHL").Row(15), "               ║ DRUCKER  AUS              :  9     ║");
  // At the top, −1.5 − 2.366 = −3.87 and 1.26 − 2.366 = −1.11. Neither is a pull, so no strap is
  // printed. The larger force at the bottom, 2.21 kN, is below the first limits for channel and
  // wind anchor, which gives the smallest parts.
  EXPECT_THAT(run.Printed, HasSubstr(PrinterBytes(
                               "            GEBÄUDEHOEHE  < 20 Meter\n"
                               "\n"
                               "            WANDABSTAND   in MTR.            :     0.12\n"
                               "            ELEMENTBREITE in MTR.            :     3.00\n"
                               "            ELEMENTHOEHE  in MTR.            :     2.50\n"
                               "            ELEMENTDICKE  in MTR.            :     0.12\n"
                               "            ÖFFNUNG       in MTR.^2          :     1.00\n"
                               "            PLATTENGEWICHT in KN.            :    19.50\n"
                               "             - GEWÄHLTE ANKER TYPII,LASTSTUFE:  11.0 KN -  (1)\n"
                               "\n"
                               "            ABSTAND DRUCKSCHRAUBE(H1) in MTR.:     0.10\n"
                               "            PENDELHÖHE           (H2) in MTR.:     0.53\n"
                               "            ZWISCHENMASS         (H3) in MTR.:     1.77\n"
                               "            ABSTAND STÜTZPUNKT   (H4) in MTR.:     0.10\n"
                               "            WINDDRUCK         (WD) in KN/M^2 :     0.80\n"
                               "            WINDSOG           (WS) in KN/M^2 :     0.56\n"
                               "\n"
                               "            ERGEBNISSE : (-)=DRUCK    (+)=SOG     (pro Anker)\n"
                               "            =================================\n"
                               "            WD unten      in kN              :    -2.21\n"
                               "            WD oben       in kN              :    -3.87\n"
                               "            WS unten      in kN              :     0.55\n"
                               "            WS oben       in kN              :    -1.11\n"
                               "            - Obere Befestigung   : nur Stützschraube erf.           (2)\n"
                               "            - Untere Befestigung  : HTA Schiene 28/15 , l=15 cm      (3)\n"
                               "                                    und Windanker 2.5 KN Laststufe\n")));
  // The moments are w · l² / 8 with l = 2.4 m: 0.8 · 0.72 = 0.58 for pressure alone and 1.36 ·
  // 0.72 = 0.98 with suction added.
  EXPECT_THAT(run.Printed,
              EndsWith("            -  L / b / d / h =  2.4  /  100  / 12  / 8.5   -\r\n"
                       "\r\n"
                       "            LF1: WD   :  M =   0.58,  erf. AS =    0.27\r\n"
                       "            LF2: WD+WS:  M =   0.98,  erf. AS =    0.47\r\n"
                       "\r\n"
                       "            - Lagerung und Transport der Platten : senkrecht ! -\r\n\f"));
  EXPECT_THAT(place.PdfText(), AllOf(HasSubstr("FASSADENPLATTE POS."), HasSubstr("EINZELPLATTE")));
  EXPECT_EQ(place.Read("AUFTRAG.FAS"), OrderLine);
  EXPECT_EQ(place.Read("FAS-POS.123"), SinglePanelLine);
}

// G = 42, Pd = −3.3, E3 = 6.621, Ps = 2.2 · 12 / 4 kN, doubled in a band; l = 4.8 m, ks = 3.61 to 3.66.
TEST(DvFassa, ABandIsSavedAndFoundAgain) {
  Workplace place;
  place.Write("AUFTRAG.FAS", OrderLine);
  place.Write("FAS-POS.123", SinglePanelLine);
  // Height class 3, 6 by 2 m, no opening, 0.14 m thick, with a screw distance of 0.15 m and a
  // support distance of 0. The wall and static depth answers are left empty.
  const std::string band = "3\rF2\r3\r\r6\r2\r\r\r.14\r\r.15\r0\r" + Results;
  const std::string changed_presets = Title + NoLists + "\r\r0\r\r\r\r2\r\r";
  // Entry 10 goes on to another order in the same run, so the positions must be on disk by then.
  const Outcome first = place.Run("dv-fassa", changed_presets + band + "10\r" + NoLists + "\r\r");
  EXPECT_EQ(first.Printed, "");
  EXPECT_THAT(first.Screen.Text(), HasSubstr("BOLZEN      φ < 10  mm>"));
  EXPECT_EQ(place.Read("FAS-POS.123"), SinglePanelLine + BandLine);

  // A second run has to find F2 by its name and offer the stored values, as they are merely
  // confirmed here.
  const Outcome run = place.Run("dv-fassa", StoredOrder + "9\r3\rF2\r" + KeepValues + End);
  EXPECT_TRUE(run.Saw("POS. IST IN AUFTRAGS-DATEI SCHON VORHANDEN"));
  // The load of 0.98 · 42 / 2 = 20.58 kN takes the 21 step with its M 20 screw. At the top, −3.3 −
  // 6.621 gives −9.92 and 13.2 − 6.621 gives 6.58, a pull that calls for the strap.
  EXPECT_THAT(run.PrintedText(),
              AllOf(HasSubstr("GEBÄUDEECKE POS.  F2"), HasSubstr("M 20  EINBAU h= .47  AN DÜBEL/HTA54/33"),
                    HasSubstr("WD oben       in kN              :    -9.92"),
                    HasSubstr("WS oben       in kN              :     6.58"), HasSubstr("FASSADENBAND"),
                    Not(HasSubstr("PENDELHÖHE"))));
  // The bottom carries the full 13.2 kN, since the weight adds nothing there with H2 = 0, and that
  // leads to the 17 mm bolt.
  EXPECT_THAT(run.Printed,
              AllOf(HasSubstr(Underlined("- Obere Befestigung   : Überwurflasche auf Stützschraube (2)")),
                    HasSubstr(Underlined("- Untere Verschiftung : Bolzen mit φ >=  17 mm           (3)")),
                    HasSubstr("LF1: WD   :  M =   3.17,  erf. AS =    1.09\r\n"),
                    HasSubstr("LF3: WSP  :  M =   6.34" + Underlined(",  erf. AS =    2.20"))));
  // Confirming the values again must replace the line, neither doubling nor changing it.
  EXPECT_EQ(place.Read("FAS-POS.123"), SinglePanelLine + BandLine);
}

TEST(DvFassa, ARetypedPositionIsReplacedAndItsHeightClassRoundedUp) {
  Workplace place;
  const Outcome run =
      place.Run("dv-fassa", NewOrder + "1\r\r" + KeepValues + "\r\r1.2\r" + Repeat("\r", 9) + Results + End);
  ASSERT_EQ(run.Pages().size(), 2);
  EXPECT_THAT(run.Pages()[1], AllOf(HasSubstr("< 20 Meter"), HasSubstr("(WD) in KN/M^2 :     0.80")));
  // Class 2 is stored rather than 1.2, and in a single line.
  EXPECT_EQ(place.Read("FAS-POS.123"), "\"F1\" 2  .12  1  1  .12  .1  .1  0  0  .085 \n");
}

TEST(DvFassa, WarningsStayWithTheResult) {
  // 8 by 3 m at 0.12 m weigh 72 kN, so each of two anchors gets 0.98 · 72 / 2 = 35.28 kN, above
  // the last step of 30. The static depth of 0.04 m is too small for the moment.
  const std::string heavy_thin_band = "3\r\r3\r\r8\r3\r\r\r\r.04\r\r0\r\r";
  // Warnings wait for a key, and these answers let the run reach the result pages.
  const std::string three_warnings = "\r\r\r";
  const Outcome run = Workplace().Run("dv-fassa", NewOrder + heavy_thin_band + three_warnings + "  ");
  const std::string warning = "DÜBEL/HTA55/42\n            LASTSTUFE FÜR FASSADENPLATTENANKER > 30 KN ERF. !";
  EXPECT_TRUE(run.Saw("-------       35.28   KN SIND ERF."));
  EXPECT_TRUE(run.Saw("DRUCKBEWEHRUNG ERF."));
  // This is the longest that the first page gets, and its last line must still be seen.
  EXPECT_THAT(run.ScreenWith("Seite 1").Text(), AllOf(HasSubstr(warning), HasSubstr("WINDSPITZENDRUCK")));
  // The moment is (1.1 + 0.77) · 6.4² / 8 = 9.57, with 6.4 m as 0.8 of the width.
  EXPECT_THAT(run.PrintedText(), AllOf(HasSubstr(warning), HasSubstr("M =   9.57,  erf. AS =  999.99")));
}

TEST(DvFassa, ARefusedPositionIsNotStored) {
  for (const std::string refused : {
           "F\"1\r",                        // a quote
           "\r\r1.1\r",                     // wall distance
           "\r\r\r0\r",                     // width
           "\r\r\r\r\r\r1.5\r",             // opening above the panel's height
           "\r\r\r\r\r\r\r\r.13\r",         // static depth above the thickness
           "\r\r\r\r\r\r\r\r\r.5\r.5\r\r",  // no lever
       }) {
    Workplace place;
    // The extra key acknowledges the message, and the run then ends by the menu, so nothing but
    // the refusal can keep the position out of the file.
    const Outcome run = place.Run("dv-fassa", NewOrder + "1\r" + refused + "\r" + End);
    EXPECT_TRUE(run.Saw(InputErrorText));
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(place.Read("FAS-POS.123"), "");
  }
}

TEST(DvFassa, AsksAgainForARefusedOrderOrAnchorType) {
  Workplace place;
  place.Write("AUFTRAG.FAS", OrderLine);
  // Number 1123 and the name with quotes are turned down, each message taking a key, before order
  // 7 goes through.
  const Outcome run = place.Run("dv-fassa", Title + NoLists + "1123\r\r7\rHaus \"A\"\r\rHaus A\r\r" +
                                                "\r\r\r35\r-1\r3\r\r1.5\r\r2\r1\r\r" + KeepValues + End);
  EXPECT_TRUE(run.Saw("ANKER TYPII"));
  // The new order is added after the stored one, with its changed preset of 35.
  EXPECT_EQ(place.Read("AUFTRAG.FAS"), OrderLine + "\"7\"\"Haus A\" 12  35  1.31 \n");
  // A short number is filled up with dashes to three characters in the file name.
  EXPECT_EQ(place.Read("FAS-POS.--7"), DefaultLine("F1"));
}

TEST(DvFassa, KeepsACopyOfWhatItCouldNotRead) {
  Workplace place;
  // The middle line is broken. The order behind it is intact but is not taken over either, which
  // the entry of order 8 below relies on.
  const std::string orders = OrderLine + "\"7\"\"Schule\" 10 x\n\"8\"\"Halle\" 12  45  1.88 \n";
  const std::string positions = SinglePanelLine + "\"F9\" 1  .12\n" + BandLine;
  place.Write("AUFTRAG.FAS", orders);
  place.Write("FAS-POS.123", positions);
  // Occupies the first backup name, so the next copy has to become ALT2 and leave this one alone.
  place.Write("FAS-POS.123.ALT1", "older");
  place.Write("FAS-POS.--8", BandLine);
  // Order 8 has to be named again as if it were new, although a position file for it exists.
  const std::string lost_order = NoLists + "8\rHalle\r\r" + KeepPresets;
  const Outcome run =
      place.Run("dv-fassa", Title + "\r" + NoLists + "\r\r" + KeepPresets + "\r12\r10\r" + lost_order + End);

  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_TRUE(run.Saw("Datei AUFTRAG.FAS ist fehlerhaft. Sie wird als AUFTRAG.FAS.ALT1 gesichert."));
  EXPECT_TRUE(run.Saw("Sie wird als FAS-POS.123.ALT2 gesichert."));
  EXPECT_EQ(place.Read("AUFTRAG.FAS.ALT1"), orders);
  EXPECT_EQ(place.Read("FAS-POS.123.ALT2"), positions);
  EXPECT_FALSE(place.Has("FAS-POS.123.ALT3"));
  // Saving keeps just the line before the damage; the rest survives in the copy.
  EXPECT_EQ(place.Read("FAS-POS.123"), SinglePanelLine);
  // The positions found under a seemingly new order are set aside before its own file takes their
  // name.
  EXPECT_EQ(place.Read("FAS-POS.--8.ALT1"), BandLine);
}

TEST(DvFassa, AFailedSaveLeadsBackToTheMenuWithThePositions) {
  Workplace place;
  place.Block("FAS-POS.123");
  // After the failed save, the same position name is typed again. The notice that it exists shows
  // that the positions are still in memory.
  const Outcome run = place.Run("dv-fassa", NewOrder + "1\r\r" + KeepValues + End + "\r1\r\r");
  EXPECT_TRUE(run.Saw(ErrorReportText));
  EXPECT_THAT(run.Screen.Text(), HasSubstr("SCHON VORHANDEN"));
}

TEST(DvFassa, DoesNotEndWhileTheOrderIsUnsaved) {
  Workplace place;
  place.Block("AUFTRAG.FAS");
  // The extra empty answers acknowledge the failures on reading, on saving the order and on the
  // attempt to end.
  const Outcome run =
      place.Run("dv-fassa", Title + "\r" + NoLists + "\rRathaus\r\r" + KeepPresets + "\r" + End + "\r");
  // The keys run out while the menu is still asking, which proves that entry 11 did not end the
  // program.
  EXPECT_EQ(run.ExitStatus, ExitInputEnded);
  EXPECT_THAT(run.Screen.Text(), HasSubstr("BITTE WAEHLEN (1,2,11) < 11 > :"));
}

TEST(DvFassa, ListsOrdersAndPositions) {
  Workplace place;
  std::string positions = BandLine;
  // Together with F2 this makes 59 positions, one more than a printed page takes and enough for
  // three screens of up to 20.
  for (int i = 2; i <= 59; ++i) positions += DefaultLine("P" + std::to_string(i));
  place.Write("AUFTRAG.FAS", OrderLine);
  place.Write("FAS-POS.123", positions);
  const std::string new_order = Lists + "7\rSchule\r\r";
  const Outcome run = place.Run("dv-fassa", Title + Lists + "\r\r   " + Lists + "\rj\r" + new_order);

  const std::string band = "    F2             3      0.12      6.00      2.00     0.14     0.00";
  EXPECT_EQ(run.ScreenWith("Auftragsnummer").Row(3), "        123              Rathaus");
  EXPECT_EQ(run.ScreenWith("P20 ").Row(3), band);
  // The last screen begins with the 41st position, after two full ones.
  EXPECT_THAT(run.ScreenWith("P59 ").Row(1), StartsWith("    P41 "));
  ASSERT_EQ(run.Pages().size(), 2);
  // 58 positions fill the first page, so P59 alone moves to the second, which must repeat the
  // heading.
  EXPECT_THAT(run.Pages()[0], AllOf(HasSubstr(band), HasSubstr("P58 ")));
  EXPECT_THAT(run.Pages()[1], AllOf(HasSubstr("BAUVORHABEN  : Rathaus"), HasSubstr("P59 ")));
  EXPECT_EQ(run.Screen.Row(1), "VORWERTEBESTIMMUNG für BAUVORHABEN : Schule");
}

}  // namespace
}  // namespace dravok
