#include "platform/text_out.h"
#include "tests/harness/key_bytes.h"
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

const std::string NothingChosen = "Kein Programm ausgewählt !  Bitte über Funktionstasten neu wählen.";
const std::string NotInstalled = "Programm nicht vorhanden !  Bitte über Funktionstasten neu wählen.";

// Three menus. A help text is its place: menu, column and entry. No fifth entry is installed.
std::string ThreeMenus() {
  TextBuffer out;
  for (int menu = 1; menu <= 3; ++menu) {
    out.Line("MENU = #", menu);
    for (int column = 1; column <= 6; ++column) out.Line("Titel #", column);
    for (int column = 1; column <= 6; ++column) {
      for (int entry = 1; entry <= 5; ++entry) out.Line("Wahl #~#", column, entry);
      for (int entry = 0; entry <= 5; ++entry) out.Line("#~#~#", menu, column, entry);
      for (int entry = 1; entry <= 4; ++entry) out.Line(" True #~#~#, DV-MB ", menu, column, entry);
      out.Line("NUR HL 000 DV-MB");
    }
  }
  return out.Text();
}

class DvMenu : public testing::Test {
 protected:
  DvMenu() { Place.Write("DV-MENU.DAT", ThreeMenus()); }

  Outcome Run(const std::string& keys) const { return Place.Run("dv-menu", keys); }
  std::string HelpAfter(const std::string& keys) const { return Trim(Run(keys).Screen.Row(23)); }

  Workplace Place;
};

TEST_F(DvMenu, ShowsOneColumnWithTheFrameAndItsHelp) {
  const Outcome run = Run("3" + RightKey + "9" + DownKey);
  EXPECT_EQ(run.Screens.front().Row(13), "                 DV-MENU.DAT wird geladen.");
  EXPECT_EQ(run.Screen.Text(),
            "\n"
            "  Titel 1      Titel 2      Titel 3      Titel 4      Titel 5      Titel 6\n"
            "\n"
            "              ╔══════════╗\n"
            "              ║Wahl 21   ║\n"
            "              ╚══════════╝\n"
            "\n"
            "               Wahl 22\n\n\n"
            "               Wahl 23\n\n\n"
            "               Wahl 24\n\n\n"
            "               Wahl 25\n"
            "\n"
            "   ╔═══════════════════════════════════════════════════════════════════════╗\n"
            "   ║  Menü Übersicht  ■  1  ■                  Statik   REL 05/93          ║\n"
            "   ║                                                                       ║\n"
            "   ╚═══════════════════════════════════════════════════════════════════════╝\n"
            "    121\n"
            "\n"
            "1Oben   2Oben   3Links  4Rechts 5Unten  6Unten  7Menü ← 8Menü → 9Ende   10Return\n");
  const Frame& screen = run.Screen;
  EXPECT_THAT((std::array{screen.ColourAt(2, 3), screen.ColourAt(4, 15), screen.ColourAt(5, 16),
                          screen.ColourAt(20, 7), screen.ColourAt(20, 26), screen.ColourAt(23, 5)}),
              ElementsAre(10, 3, 2, 7, 12, 2));
}

TEST_F(DvMenu, EveryKeyMovesAsItShould) {
  const std::string to_232 = "y\t\t" + DownKey + DownKey;
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{UpKey, FunctionKey(1), FunctionKey(2), FunctionKey(11)}, "231"},
      {{DownKey, FunctionKey(5), FunctionKey(6), FunctionKey(12)}, "233"},
      {{LeftKey, FunctionKey(3)}, "222"},
      {{RightKey, FunctionKey(4), "\t"}, "242"},
      {{"9", "9" + UpKey}, "230"},
      {{"3", "3" + DownKey}, "235"},
      {{"7", "7" + LeftKey}, "212"},
      {{"1", "1" + RightKey}, "262"},
      {{FunctionKey(8), "y", "Y", "x", "X", "c", "C", "v", "V", "y3y", "90"}, "310"},
      {{FunctionKey(7), "a", "A", "s", "S", "d", "D", "f", "F", ",", "a3a", "3."}, "110"},
      {{"24568/z"}, "232"},
  };
  for (const auto& [variants, place] : cases) {
    for (const std::string& keys : variants) EXPECT_EQ(HelpAfter(to_232 + keys), place) << keys;
  }
}

TEST_F(DvMenu, AChoiceWritesItsCommandLineUnchanged) {
  for (const std::string& key :
       std::vector<std::string>{"\r", "-", "*", "+", ".", ";", "ä", "Ä", "0", FunctionKey(10)}) {
    Place.Remove("DV-WAHL.BAT");
    EXPECT_EQ(HelpAfter("y1" + DownKey + key), "110") << key;
    EXPECT_EQ(Place.ReadBytes("DV-WAHL.BAT"), " True 261, DV-MB \r\n") << key;
  }
}

TEST_F(DvMenu, EndeLeavesAnEmptyScreen) {
  for (const std::string& key :
       std::vector<std::string>{"q", "Q", "e", "E", " ", EscapeKey, FunctionKey(9)}) {
    const Outcome run = Run(key);
    EXPECT_EQ(run.ExitStatus, 0) << key;
    EXPECT_EQ(run.Screen.Text(), Repeat("\n", 25)) << key;
  }
}

TEST_F(DvMenu, TheHelpLineHoldsSeventyFiveCharacters) {
  const std::string long_help = Repeat("ü", 70) + "12345" + "cut";
  Place.Write("DV-MENU.DAT", "MENU = 1\n" + Repeat("-\n", 11) + long_help + "\nkurz\n");
  const Frame title = Run("").Screen;
  EXPECT_EQ(title.Row(23), "    " + Repeat("ü", 70) + "12345");
  EXPECT_EQ(title.Row(24), "");
  EXPECT_EQ(Run(DownKey).Screen.Row(23), "    kurz");
}

TEST_F(DvMenu, ARefusalStaysUntilTheCursorMoves) {
  const Frame refused = Run("\r" + UpKey).Screen;
  EXPECT_EQ(refused.Row(23), "    " + NothingChosen);
  EXPECT_EQ(refused.ColourAt(23, 5), 12);
  EXPECT_EQ(HelpAfter("3\r"), NotInstalled);
  EXPECT_EQ(HelpAfter("3\r" + UpKey), "114");
  EXPECT_TRUE(Run("0").Saw(NothingChosen));
  EXPECT_EQ(Place.Read("DV-WAHL.BAT"), "");
}

TEST_F(DvMenu, AnUnwritableBatchIsReportedAndTheMenuStays) {
  Place.Block("DV-WAHL.BAT");
  const Outcome run = Run("\t" + DownKey + "\r\r");
  EXPECT_THAT(run.ScreenWith(ErrorReportText).Row(24), HasSubstr("DV-WAHL.BAT"));
  EXPECT_EQ(run.Screen.Row(23), "    121");
}

TEST_F(DvMenu, GoesOnWithoutTheConfigurationFiles) {
  Place.Remove("drucker.sys");
  Place.Remove("SCR-MODI.SYS");
  const Outcome run = Run("\r\r");
  EXPECT_TRUE(run.Saw(ErrorReportText));
  EXPECT_EQ(run.Screen.Row(23), "    110");
}

TEST_F(DvMenu, MenusBeyondTheTablesAreBlank) {
  Place.Write("DV-MENU.DAT", ThreeMenus() + "MENU = 11\n");
  const Frame screen = Run(Repeat("y", 20) + "13\r").Screen;
  EXPECT_THAT(screen.Row(20), HasSubstr("■  11  ■"));
  EXPECT_EQ(screen.Row(2), "");
  EXPECT_EQ(screen.Row(23), "    " + NothingChosen);
}

TEST_F(DvMenu, AnOverlongFileEndsItAtOnce) {
  Place.Write("DV-MENU.DAT", ThreeMenus() + "siebte\nSpalte\n");
  EXPECT_EQ(Run("e").Screen.Row(5), "         Fataler Fehler :");
}

}  // namespace
}  // namespace dravok
