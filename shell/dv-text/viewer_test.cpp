/*
 * Drives the viewer through DV-TEXT with guides made of numbered lines, so that the number in a
 * row tells how far the text was scrolled. The fixture writes the FUMO guide afresh for each run
 * and types the way to it, and each test adds the answers to the print dialog and the viewer's
 * keys. The checks cover scrolling, leaving, both kinds of printout and the behaviour on bad
 * guides and printer faults.
 */
#include "tests/harness/key_bytes.h"
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

const std::string MenuRow = "Menü - Statik aufrufen";
const std::string ListRow = "TOVIS2";
const std::string Heading = "Kurzbeschreibung - Dokumentation zu Programmsystem ";

// The blank leaves the start screen, 1 opens the list of guides, and 2 picks the FUMO row.
const std::string ToFumo = " 1\r2\r";
const std::string OnScreen = "n\r\r";
const std::string OnPaper = "j\r\r\r\r\r";

// Serves as the guide's contents without a width and as the expected printout with width 79, since
// slots are filled up to ViewerWidth.
std::string Lines(int first, int last, int width = 0) {
  std::string text;
  for (int line = first; line <= last; ++line)
    text += PadRight("Zeile " + std::to_string(line), width) + '\n';
  return text;
}

class Viewer : public testing::Test {
 protected:
  Outcome Run(int lines, const std::string& keys) const {
    Place.Write("textfumo.doc", Lines(1, lines));
    return Place.Run("dv-text", ToFumo + keys);
  }

  Workplace Place;
};

// The second run uses 555 lines, the longest guide that loads. Key 1 goes to the end, and the Down
// after it must not push the marker out of the last row.
TEST_F(Viewer, ShowsNineteenLinesFromTheSecondOn) {
  EXPECT_EQ(Run(100, OnScreen).Screen.Text(),
            Heading + "FUMO\n" + Repeat("_", 74) + "\n\n" + Lines(2, 20) + "\n\n" +
                "1Oben   2Oben   3Seite  4Seite  5Unten  6Unten  7Druck  8Druck  9Ende   10Ende\n");
  EXPECT_THAT(Run(555, OnScreen + "1" + DownKey).Screen.Text(),
              HasSubstr("_\n" + Repeat("\n", 19) + "<Textende>\n"));
}

TEST_F(Viewer, EveryKeyScrollsAsItShould) {
  const std::string to_line_38 = OnScreen + "33";
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{UpKey, FunctionKey(1), FunctionKey(2), FunctionKey(11)}, 37},
      {{DownKey, FunctionKey(5), FunctionKey(6), FunctionKey(12)}, 39},
      {{LeftKey, FunctionKey(3), "9"}, 20},
      {{RightKey, FunctionKey(4), "\t", "0", ",", ".", "3"}, 56},
      {{"7", "7" + UpKey, "999"}, 2},
      {{"19", "333339"}, 84},
  };
  for (const auto& [variants, line] : cases) {
    for (const std::string& keys : variants) {
      EXPECT_EQ(Run(100, to_line_38 + keys).Screen.Row(4), "Zeile " + std::to_string(line)) << keys;
    }
  }
}

TEST_F(Viewer, LeavesForThePageThatLedToIt) {
  const std::vector<std::string> leaving{
      "q", "Q", "e", "E", " ", "\r", EscapeKey, FunctionKey(9), FunctionKey(10)};
  for (const std::string& key : leaving) {
    const Frame list = Run(5, OnScreen + key).Screen;
    EXPECT_THAT(list.Row(3), HasSubstr(ListRow)) << key;
    // Row 25 held the soft keys, which have to be gone once the viewer is left.
    EXPECT_EQ(list.Row(25), "");
  }
  // The general notes open from the menu itself, so leaving them shows the menu and not the list.
  const Outcome notes = Place.Run("dv-text", " 2\r" + OnScreen + "e");
  EXPECT_TRUE(notes.Saw(Heading + "Allgemeines"));
  EXPECT_THAT(notes.Screen.Row(3), HasSubstr(MenuRow));
}

TEST_F(Viewer, TheListLeadsToThePartsOfTheFrameGuideAndBackToTheMenu) {
  // The text starts with an empty line because the viewer opens on the second one.
  Place.Write("textt2-6.doc", "\nsechster Teil\n");
  const std::string no_such_row = "2.5\r1\r7\r";
  // After the rejected numbers, 1 and 6 lead to the sixth part, e leaves the viewer, and 15 goes
  // from the list back to the menu.
  const Outcome run = Place.Run("dv-text", " 1\r" + no_such_row + "1\r6\r" + OnScreen + "e15\r");
  EXPECT_EQ(run.ScreenWith("sechster Teil").Row(1), Heading + "TOVIS2 Teil 6");
  EXPECT_THAT(run.Screen.Row(3), HasSubstr(MenuRow));
}

TEST_F(Viewer, PrintsThePageFromTheTopOfTheScreen) {
  const std::string head = "\n\n\n" + Heading + "FUMO\n" + Repeat("_", 74) + "\n\n\n";
  // The tail that both sheets share: a screenful of blank slots, padded like text, and the end
  // marker.
  const std::string end = Repeat(Blanks(79) + '\n', 19) + PadRight("<Textende>", 79) + '\n';
  for (const std::string& key :
       std::vector<std::string>{"d", "D", "p", "P", FunctionKey(7), FunctionKey(8)}) {
    const Outcome run = Run(30, OnScreen + "3" + key + "\r");
    EXPECT_EQ(run.Printed, PrinterBytes(head + Lines(20, 30, 79) + end + Repeat("\n", 25) + "\f")) << key;
    EXPECT_THAT(run.ScreenWith("Drucker bereitstellen").Row(3), EndsWith("bestätigen !"));
    EXPECT_EQ(run.Screen.Row(3), "");
  }
  // Here top_line is 538, and slot 575 is reached after 37 slots, so no empty lines follow the
  // marker.
  EXPECT_EQ(Run(555, OnScreen + "19d\r").Printed, PrinterBytes(head + Lines(539, 555, 79) + end + "\f"));
}

TEST_F(Viewer, PrintsTheWholeTextAtFiftyFourLinesAPage) {
  const Outcome run = Run(109, OnPaper);
  EXPECT_THAT(run.Pages(),
              ElementsAre(HasSubstr("Seite:   1"), HasSubstr("Seite:   2"), HasSubstr("Seite:   3")));
  for (const auto& [first, last] : {std::pair(1, 54), {55, 108}, {109, 109}}) {
    EXPECT_THAT(run.Printed, HasSubstr(PrinterBytes("\n\033l\001" + Lines(first, last, 79) + "\f")));
  }
  // A guide printed whole leads to the menu; after a failure, as in the tests below, the list
  // comes back.
  EXPECT_THAT(run.Screen.Row(3), HasSubstr(MenuRow));
  // An exact multiple of 54 must not add an empty page.
  EXPECT_EQ(Run(108, OnPaper).Pages().size(), 2);
}

TEST_F(Viewer, AnOverlongOrMissingGuideGetsTheFatalScreen) {
  const std::string complaint = "         Datei ist nicht vorhanden oder fehlerhaft !";
  // One line more than fits: the marker would need slot 576. The empty printout shows that the
  // check comes before the first page.
  const Outcome overlong = Run(556, OnPaper + " ");
  EXPECT_EQ(overlong.ScreenWith("Fataler Fehler").Row(8), complaint);
  EXPECT_EQ(overlong.Printed, "");
  EXPECT_THAT(overlong.Screen.Row(3), HasSubstr(ListRow));

  Place.Remove("text-a.doc");
  const Outcome missing = Place.Run("dv-text", " 2\r" + OnScreen + " ");
  EXPECT_TRUE(missing.Saw(complaint));
  EXPECT_THAT(missing.Screen.Row(3), HasSubstr(MenuRow));
}

TEST_F(Viewer, TellsOfAPrinterFaultAndGoesOn) {
  // On Linux, writing to this device fails as if the disk were full.
  Place.Environment["DRAVOK_PRINTER"] = "/dev/full";
  const Outcome page = Run(30, OnScreen + "d\r" + DownKey);
  EXPECT_TRUE(page.Saw("nicht bereit"));
  EXPECT_EQ(page.Screen.Row(4), "Zeile 3");

  const Outcome whole = Run(30, OnPaper + " ");
  EXPECT_THAT(whole.ScreenWith("Fataler Fehler").Row(24), HasSubstr("nicht bereit"));
  EXPECT_THAT(whole.Screen.Row(3), HasSubstr(ListRow));
}

}  // namespace
}  // namespace dravok
