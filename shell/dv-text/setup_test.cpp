/*
 * Runs DV-TEXT on typed keys in a workplace of its own and checks the last screen, the files
 * written and the commands started. In the key strings the blank answers the start screen, and
 * each Return ends one answer. Where the keys run out at a question, the screen checked is the one
 * with that question still open.
 */
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

const std::string MenuRow = "Menü - Statik aufrufen";
const std::string Heading = "SCR-MODI.SYS :  GRAFIK-ANALYSE\n==============================\n";

// None of the five numbers may pass AskItem: 8 is one past the last row, -1 lies below the first,
// 2.5 and .4 are not whole, and 1E30 is too large for an int.
TEST(DvText, OtherNumbersShowTheMenuAgainAndZeroLeadsToTheMainMenu) {
  const Workplace place;
  const Frame menu = place.Run("dv-text", " 8\r-1\r2.5\r.4\r1E30\r").Screen;
  EXPECT_THAT(menu.Row(3), HasSubstr(MenuRow));
  EXPECT_EQ(menu.Row(20), "   ║       Menü Dokumentationen und Beschreibungen Statik   REL 4/93        ║");
  EXPECT_EQ(std::pair(menu.CursorRow, menu.CursorColumn), std::pair(12, 67));
  EXPECT_THAT(place.Run("dv-text", " 0\r").Screen.Text(), HasSubstr("Menü Übersicht"));
}

TEST(DvText, ListsTheScreenModeFileAndWritesThePresets) {
  const Workplace place;
  // Item 3, no analysis, preset 1, then no analysis on the repeated page. The keys end at the
  // second preset question, which is why the cursor rests in row 22.
  const Outcome ega = place.Run("dv-text", " 3\r0\r1\r0\r");
  EXPECT_EQ(place.Read("SCR-MODI.SYS"),
            Heading + "9\n0\n16/4 Farben, EGA - VGA\n640\n350\n10\n11\n12\n13\n14\n");
  EXPECT_THAT(ega.Screen.Text(),
              HasSubstr("\n\n" + Heading + "9\n0\n16/4 Farben, EGA - VGA\n640\n350\n\n\n" +
                        "   Soll Grafik-Analyse durchgeführt werden ? (Ja=1,Nein=0)  0\n\n\n"
                        "   Andere Grafikeinstellung wählen ?\n"));
  EXPECT_EQ(ega.Screen.CursorRow, 22);

  // Both 4 and -1 lie outside 0 to 3, so each brings the page back, and the analysis question
  // needs its 0 again.
  const std::string asked_again = "0\r4\r0\r-1\r";
  const Outcome hercules = place.Run("dv-text", " 3\r" + asked_again + "0\r2\r0\r3\r");
  EXPECT_EQ(place.Read("SCR-MODI.SYS"), Heading + "3\n0\n2 Farben, Hercules\n720\n348\n3\n3\n3\n3\n3\n");
  EXPECT_THAT(hercules.Screen.Row(3), HasSubstr(MenuRow));
}

TEST(DvText, CreatesTheConfigurationFilesThatItMisses) {
  const Workplace place;
  place.Remove("drucker.sys");
  place.Remove("SCR-MODI.SYS");
  // The missing printer file takes 2 Returns at the start and the missing screen mode file 13.
  const std::string reports = Repeat("\r", 2 + 13);
  // The 7 picks the menu row. Type 2 is rejected by the .5, then type 7 is accepted by the empty
  // answer, so 7 is what the file must hold.
  const std::string corrected_printer = "7\r2\r.5\r7\r\r";
  const Outcome run = place.Run("dv-text", reports + " " + corrected_printer + "3\r1\r");
  EXPECT_TRUE(run.Saw(ErrorReportText));
  EXPECT_EQ(place.ReadBytes("drucker.sys"), " 7 \r\n");
  EXPECT_EQ(run.Screen.Row(8), "16 Farben, VGA");
}

TEST(DvText, AFailedWriteGetsTheFatalScreen) {
  // The last blank of each key string leaves the fatal screen. After the printer type the menu
  // follows, after the screen mode the list of guides.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"drucker.sys", "\r\r 7\r2\r\r ", MenuRow},
      {"SCR-MODI.SYS", Repeat("\r", 13) + " 3\r0\r1\r ", "TOVIS2"},
  };
  for (const auto& [file, keys, next_page] : cases) {
    const Workplace place;
    place.Block(file);
    const Outcome run = place.Run("dv-text", keys);
    EXPECT_THAT(ToLower(run.ScreenWith("Fataler Fehler").Row(24)), HasSubstr(ToLower(file)));
    EXPECT_THAT(run.Screen.Row(3), HasSubstr(next_page));
  }
}

TEST(DvText, StartsOutsideUtilitiesOnlyWhenAsked) {
  Workplace place;
  // With the workplace's bin as the whole path, the first run finds no utility, and the later one
  // finds just the scripts written below.
  place.Environment["PATH"] = place.Path("bin").string();
  EXPECT_TRUE(place.Run("dv-text", " 5\r0\r").Saw("nicht gefunden: tastatur"));
  for (const std::string name : {"plotter", "tastatur", "nivokar"}) {
    place.WriteScript("bin/" + name, "echo " + name + " >>gestartet");
  }
  // The 0 after item 4 and the 2 after item 6 start nothing, while item 5 runs without a question.
  // The scripts append their names, so the file also proves the order.
  const Outcome run = place.Run("dv-text", " 4\r0\r6\r2\r5\r6\r1\r4\r1\r");
  EXPECT_EQ(place.Read("gestartet"), "tastatur\nnivokar\nplotter\n");
  EXPECT_THAT(run.Screen.Row(3), HasSubstr(MenuRow));
}

}  // namespace
}  // namespace dravok
