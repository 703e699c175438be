/*
 * Runs the whole program on typed keys and checks screens, printed output and exit status. The key
 * strings below follow the order of the prompts, so an added or removed question shifts every
 * answer after it. The constants are joined into columns, and a test replaces just the part it is
 * about.
 */
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

const std::string Title = " ";
// Empty and 0 both give the default side of 40 cm. "12,-" means 12 cm² in all for the upper face,
// and "0," leaves the lower face without a value, so it takes over the 12.
const std::string Square40With12 = "\r0\r12,-\r0,\r\r";
// After count and diameter come the confirmation, an empty second group of two answers, its
// confirmation and the one after the weight. The empty group is accepted because 12.57 cm² cover
// the required 12.
const std::string Face4Of20 = "4\r20\r\r\r\r\r\r";
// The last key answers the question that follows both faces.
const std::string Choice = Face4Of20 + Face4Of20 + "\r";
const std::string Print = "j\r\r\r\r\r";

TEST(DvBewst, GoesFromTheTitleToAPrintedColumn) {
  Workplace place;
  // The second group has a count but no diameter, so the program must find the diameter.
  const std::string second_group_by_count = "8\r16\r\r4\r\r\r\r";
  // "10," has no second value and is doubled to 20 cm², while "12,-" stays 12.
  const Outcome run = place.Run(
      "dv-bewst", Title + "50\r30\r12,-\r10,\r\r" + Face4Of20 + second_group_by_count + "\r" + Print + "e\r");

  EXPECT_EQ(run.ExitStatus, 0);
  const Frame title = run.ScreenWith("Programmname");
  EXPECT_EQ(title.Row(4), "                       D V - B E W S T . E X E");
  EXPECT_EQ(title.Row(12), "   Bearbeitungsstand     : REL 1.01                                  '3.92");
  const Frame choice = run.ScreenWith("Alles korrekt ?");
  // The user's entry and the proposal share a row. The 28 mm bars come first at the minimum of
  // four, since 12 cm² need fewer.
  EXPECT_EQ(choice.Row(4), "gew. Stück : 4         4 φ 28  =    24.63 cm2  =     19.32 kg/m");
  // Six rows into the face, the weight 12.57 · 0.785 = 9.86 stands beside the 12 mm bars: 12 /
  // 1.131 = 10.6 leads to twelve.
  EXPECT_EQ(choice.Row(9), " Eg  =     9.86 kg/m  12 φ 12  =    13.57 cm2  =     10.66 kg/m");
  // 20 − 16.08 cm² in four bars need 11.2 mm.
  EXPECT_THAT(choice.Row(18), StartsWith("gew. Durch.: 12 "));
  EXPECT_THAT(run.Printed,
              EndsWith(PrinterBytes("Stützenquerschnitt:   Breite 50 cm   Dicke 30 cm\n"
                                    "\n"
                                    "Summe der erf. Bewehrung oben  :    12.0 cm2\n"
                                    "      gewählte Bewehrung oben  : 4 φ 20  +  0 φ 0 \n"
                                    "                               =    12.6 cm2        =      9.9 kg/m\n"
                                    "\n"
                                    "Summe der erf. Bewehrung unten :    20.0 cm2\n"
                                    "      gewählte Bewehrung unten : 8 φ 16  +  4 φ 12 \n"
                                    "                               =    20.6 cm2        =     16.2 kg/m\n"
                                    "\n"
                                    "\n"
                                    "                      ╔════════════╗\n"
                                    "                      ║ ╔════════╗ ║\n"
                                    "                      ║ ║°°    °°║ ║\n"
                                    "                      ║ ║°      °║ ║\n"
                                    "                      ║ ║.      .║ ║\n"
                                    "                      ║ ║..    ..║ ║      Bügel φ8/15\n"
                                    "                      ║ ╚════════╝ ║        Zwischenbügel φ8/30\n"
                                    "                      ╚════════════╝\n"
                                    "\n\n\n\n\f\033l\001")));
  EXPECT_THAT(place.PdfText(), AllOf(HasSubstr("Stützenquerschnitt"), HasSubstr("φ")));
}

TEST(DvBewst, PrintsTwoColumnsToASheet) {
  const std::string column = Square40With12 + Choice + Print;
  // The third column starts a new sheet. The capital E checks the other spelling of the end key.
  const Outcome run = Workplace().Run("dv-bewst", Title + Repeat(column, 3) + "E\r");
  ASSERT_EQ(run.Pages().size(), 2);
  // Each column prints a page header of its own, so the first sheet already carries number 2 and
  // the second begins with 3.
  EXPECT_THAT(run.Pages()[0], HasSubstr("Seite:   2"));
  EXPECT_THAT(run.Pages()[1],
              AllOf(HasSubstr("Seite:   3"), HasSubstr("Bügel φ8/25"), Not(HasSubstr("Zwischen"))));
}

TEST(DvBewst, RefusesWhatCannotBeDesigned) {
  // In order: a side below 10 cm, no steel at all, negative steel, and a value that leaves the
  // float range when it is doubled, 2 · 3E38 being above 3.4E38.
  const std::pair<std::string, std::string> cases[] = {
      {"9\r40\r", "Stützen - Querschnitt ist nicht ausreichend !"},
      {"\r\r0,\r0,\r", InputErrorText},
      {"\r\r-3,\r-4,\r", InputErrorText},
      {"\r\r3E38,\r0,\r", ErrorReportText},
  };
  for (const auto& [keys, message] : cases) {
    // The added keys acknowledge the message and then end the program from the section prompt,
    // hence the exit status of 0.
    const Outcome run = Workplace().Run("dv-bewst", Title + keys + "\re\r");
    EXPECT_TRUE(run.Saw(message));
    EXPECT_EQ(run.ExitStatus, 0) << keys;
    EXPECT_EQ(run.Printed, "");
  }
}

TEST(DvBewst, CorrectionsLeadBack) {
  const std::string unlisted_diameter = "4\r22\r";
  // Six bars of 25 mm are accepted, but the 1 after the weight asks for a correction of this face.
  const std::string corrected_face = "6\r25\r\r\r\r\r1\r";
  // The first section is rejected with .5, because there any positive number asks for a
  // correction. The final 2 rejects the whole choice, which leads back to the upper face.
  const Outcome run =
      Workplace().Run("dv-bewst", Title + "\r\r1,\r1,\r.5\r" + Square40With12 + unlisted_diameter +
                                      corrected_face + Face4Of20 + Face4Of20 + "2\r");
  EXPECT_EQ(run.Screen.Row(1), "Summe der erf. Bewehrung oben  :    12.00 cm2");
  EXPECT_EQ(run.Screen.CursorRow, 4);
  // The old area stays visible until it is written again, whereas the weights must be gone at
  // once.
  EXPECT_THAT(run.Screen.Row(8), StartsWith(" AS  =    12.57 cm2"));
  EXPECT_THAT(run.Screen.Text(), Not(HasSubstr(" Eg  =")));
}

}  // namespace
}  // namespace dravok
