/*
 * Runs the retaining wall program from the first key to the last and compares its screens and
 * printed pages with values worked out by hand. The input is one long string of keys, put together
 * from a piece for each stage of the dialog. The pieces have to follow the order of the questions,
 * and each has to hold exactly as many answers as its stage asks for; one key too many or too few
 * shifts all answers after it.
 */
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

// One key for each of the two pages.
const std::string TitleAndSketch = "  ";
const std::string DefaultSoil = "\r\r\r\r";
// Seven answers, as many as the first test gives from "20" on. The two loads before them are typed
// separately.
const std::string NoLineLoads = Repeat("\r", 7);
const std::string DefaultMaterials = "\r\r\r";
const std::string ResultScreens = "    ";
// The choice 3 from the menu, j for yes, and defaults for the rest. RunToPrintout leaves the menu
// with 0 afterwards.
const std::string Print = "3\rj\r\r\r\r\r";

// 4 m high, with a base of 0.4 m and a stem of 0.3 m.
std::string Shape(const std::string& h2, const std::string& b1, const std::string& b3) {
  // The stem's 0.3 m is the sixth answer. The first of the two returns after it keeps the default
  // of the seventh, which the test of impossible shapes sets itself.
  return "4\r.4\r" + h2 + "\r" + b1 + "\r" + b3 + "\r.3\r\r\r";
}

// Soil and materials keep their defaults, so shape and loads alone make the difference between the
// printouts.
Outcome RunToPrintout(const std::string& shape, const std::string& loads) {
  return Workplace().Run("dv-wink", TitleAndSketch + shape + DefaultSoil + loads + DefaultMaterials +
                                        ResultScreens + Print + "0\r");
}

// Looks for parts of the page, not whole lines. A text with line breaks in it also proves that its
// lines follow each other directly.
void ExpectLines(const std::string& page, std::initializer_list<const char*> lines) {
  for (const char* line : lines) EXPECT_THAT(page, HasSubstr(line));
}

// K = 0.30378 gives E1 to E5 = 10.94, 37.40, 8.31, 0.46, 1.22; V1 to V6 = 6.65, 27, 30, 136.8, 20, 3.5.
TEST(DvWink, PrintsAWallWithAToe) {
  const Outcome run = RunToPrintout(Shape(".5", ".7", "2"), "10\r5\r20\r10\r2\r3\r1\r2\r\r");
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_TRUE(run.Saw("Ständige Last  :      2.562   >  1.5"));  // tan 30° × 213.8 / 48.17
  EXPECT_TRUE(run.Saw(" 3 - 3                           N =     42.217  kN/m"));
  EXPECT_EQ(run.ScreenWith("SYSTEM").Row(1), "WINKELSTÜTZWAND                      V");
  // Has to stop the test if it fails, as the pages are indexed below.
  ASSERT_EQ(run.Pages().size(), 3);
  ExpectLines(run.Pages()[0], {
                                  "===============\n                                 V\n",
                                  "                      ()()()()()()()()()()()()()()           __ h1\n",
                                  "Spornlänge hinten     b3          ( m )  :       2.00\n",
                                  "Horizontal        2.00           3.00\n",
                              });
  // The first load case carries 6.65 + 213.8 = 220.45 kN/m on a base of 0.7 + 0.3 + 2 = 3 m, on
  // average 73.48 kN/m². With e = 0.183 m the edges get 73.48 · (1 ± 6 · 0.183 / 3), about 100.4
  // and 46.6. The eccentricity allowed there is a sixth of the base, 0.5 m.
  ExpectLines(run.Pages()[1],
              {
                  "Stahlgüte             :         BSt   500 /550\n",
                  "Voll - Last    :              2.32   >  1.5\n",  // tan 30° × 253.95 / 63.33
                  "  vorh. E =   0.183  m  <  zul. E =   0.500  m\n\n"
                  "                Sigma 1 =   -100.392 kN/m^2\n"
                  "                Sigma 2 =    -46.574 kN/m^2\n\nLF  2   :  Verkehr ungünstig",
                  "-137.444 kN/m^2\n                Sigma 2 =    -18.523 kN/m^2\n\nLF  3 ",
                  " -95.261 kN/m^2\n                Sigma 2 =    -51.706 kN/m^2\n\nLF  4 ",
                  "-137.444 kN/m^2\n                Sigma 2 =    -31.856 kN/m^2\n\n\nMomente",
                  "Aufgehende Wand       :         M =     85.567  kNm/m\n"
                  " 1 - 1                          N =    -57.000  kN/m\n"
                  "                          erf. as =     11.7",
                  "Vorderer Sporn        :         M =     25.405  kNm/m\n"
                  " 2 - 2                    erf. as =      2.61",
                  "Hinterer Sporn        :         M =    -66.160  kNm/m\n",
              });
  ExpectLines(run.Pages()[2], {"          ╔══════╝ ║",
                               "           0.70 m              2.00 m\n\n"
                               "                    erf. as =  7.71 cm2/m\n"});
}

// The base is 0.3 + 2.2 = 2.5 m long, and 2.5 / 3 = 0.833 m is allowed. The 0.459 m found lie
// beyond a sixth, 0.417 m, so part of the joint is open and Sigma 2 is 0. The 0.7907 m below is
// what remains to the edge: 1.25 − 0.459. Without a toe its steel comes out as 0.
TEST(DvWink, PrintsAWallWithoutAToe) {
  const Outcome run = RunToPrintout(Shape("0", "0", "2.2"), "10\r5\r" + NoLineLoads);
  ASSERT_EQ(run.Pages().size(), 3);
  // In the second load case the joint gapes as far as it may: σ = 2 × 202.48 / (3 × 0.7907).
  ExpectLines(run.Pages()[1],
              {
                  "Ständige Last  :              2.53   >  1.5\n",
                  "  vorh. E =   0.459  m  <  zul. E =   0.833  m\n\n"
                  "                Sigma 1 =   -170.715 kN/m^2\n"
                  "                Sigma 2 =      0.000 kN/m^2\n",
                  " 2 - 2                    erf. as =      0.000  cm^2/m  gew.:_______________\n",
                  "Hinterer Sporn        :         M =    -82.763  kNm/m\n",
              });
  ExpectLines(run.Pages()[2], {"                 ╚════════════════════════════╝\n"
                               "                                2.20 m\n"});
}

// The base is only 0.3 + 0.3 + 1 = 1.6 m, so 0.533 m is allowed. At 0.824 m the resultant lies
// even outside the base, whose half is 0.8 m. The design then prints moments of 0 and 999.990 for
// the steel.
TEST(DvWink, AJointThatGapesTooFarGivesNoStressesAndNoDesign) {
  const Outcome run = RunToPrintout(Shape(".5", ".3", "1"), "\r\r" + NoLineLoads);
  EXPECT_FALSE(run.Saw("Sigma"));
  EXPECT_TRUE(run.Saw("    vorh. E =   1.12 m  >  zul. E =   0.53 m  !"));
  ASSERT_EQ(run.Pages().size(), 3);
  // The printout is checked apart from the screen, as either could show the stresses without the
  // other.
  EXPECT_THAT(run.Pages()[1], Not(HasSubstr("Sigma")));
  ExpectLines(run.Pages()[1],
              {
                  "Voll - Last    :              1.05   <  1.5  !\n",
                  "  vorh. E =   0.824  m  >  zul. E =   0.533  m\n    -  Klaffende Fuge !  -\n",
                  "M =      0.000  kNm/m\n 2 - 2                    erf. as =    999.990",
                  "M =      0.000  kNm/m\n 3 - 3                          N =     54.149  kN/m\n"
                  "                          erf. as =    999.990",
              });
}

// Covers negative lengths before and behind the stem, a wall no higher than its base of 0.4 m, and
// two seventh answers that do not fit: 0.4 after a 0.5, and a negative one.
TEST(DvWink, RefusesImpossibleShapes) {
  for (const char* keys : {"4\r.4\r0\r-1\r-2\r.3\r", ".4\r.4\r0\r1\r2\r.3\r", "4\r.4\r0\r1\r2\r.5\r.4\r",
                           "4\r.4\r0\r1\r2\r.3\r-.05\r"}) {
    const Outcome run = Workplace().Run("dv-wink", TitleAndSketch + keys + "\r");
    EXPECT_TRUE(run.Saw(InputErrorText)) << keys;
    // Shows where the dialog stands once all keys are used up, so a refusal that went on to a
    // later question would fail here.
    EXPECT_EQ(run.Screen.CursorRow, 4) << keys;
  }
}

// Each row continues from the same valid shape. The first gives 0 as the first soil answer, the
// second −900 as the first of the seven line load answers. Dashes then take the place of the
// number, and the error report has to appear as well.
TEST(DvWink, ReportsWhatCannotBeCalculated) {
  const std::string start = TitleAndSketch + Shape("0", "1", "2");
  const std::string usual_loads = "\r\r" + NoLineLoads;
  const std::pair<std::string, std::string> cases[] = {
      {"0\r\r\r\r" + usual_loads + DefaultMaterials, "Ständige Last  :        ---\n"},
      {DefaultSoil + "\r\r-900\r" + Repeat("\r", 6) + DefaultMaterials + " ", "vorh. E =    --- m  >"},
      // No active pressure exists for these angles; the dialog starts again with what was typed.
      {"\r30\r-40\r\r" + usual_loads + DefaultMaterials + "\r " + Repeat("\r", 9), "[ Grad ]  < -40.00>"},
  };
  for (const auto& [keys, shown] : cases) {
    const Outcome run = Workplace().Run("dv-wink", start + keys + "\r");
    EXPECT_TRUE(run.Saw(ErrorReportText));
    EXPECT_TRUE(run.Saw(shown));
  }
}

// The stem is half as thick as in the other tests, so it needs compression steel.
TEST(DvWink, WarnsOfCompressionSteelAndShowsItsResultsAgain) {
  // The stem of 0.15 m in B15 carries 20 kNm/m at most; its weight relieves it by 17.5 × 13.5 / 500.
  const Outcome run =
      Workplace().Run("dv-wink", TitleAndSketch + "4\r.4\r0\r1\r2\r.15\r\r\r" + DefaultSoil + "\r\r" +
                                     NoLineLoads + "1\r\r\r  \r  " + "4\r2.4\r  \r ");
  EXPECT_TRUE(run.Saw("D R U C K B E W E H R U N G  E R F O R D E R L I C H  !"));
  EXPECT_TRUE(run.Saw("Ihre Wahl :"));
  // The steel starts from 999.99 and is relieved by 17.5 · 13.5 / 500 = 0.4725, which leaves
  // 999.5175. Only the start of the row is compared, so the later decimals do not matter.
  EXPECT_THAT(run.Screen.Row(6), StartsWith("                           erf. as =    999.51"));
}

}  // namespace
}  // namespace dravok
