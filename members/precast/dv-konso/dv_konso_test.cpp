/*
 * Runs the whole program on scripted keys and checks the screens, the printed bytes and the pages.
 * The key strings below are joined in the order in which the program asks: title, position and
 * materials, geometry, results, loops, menu. A dialogue that takes one key more or less shifts the
 * rest of the script, so a failure may show far from its cause.
 */
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

const std::string Title = " ";
// Empty answers for concrete and steel take the defaults, codes 4 and 5; the last return confirms
// the page.
const std::string B45Bst500 = "S1\rB2\r\r\r\r";
const std::string B25Bst420 = "S3\rB4\r2\r4\r\r";
// One key leaves the truss or bending result, one the shear result.
const std::string TwoResults = "  ";
// F, B, A and H, then the confirmation.
const std::string ShortCorbel = "300\r30\r20\r50\r\r" + TwoResults;
// At a load distance of 140 the corbel condition fails, so the half column width of 20 is asked
// for as well.
const std::string LongCorbel = "50\r30\r140\r50\r\r20\r" + TwoResults;
// Proposal 1 for the top and for the bottom, each confirmed.
const std::string FirstLoops = "1\r\r1\r\r";
// The menu's 2, then the answers to the print dialogue.
const std::string Print = "2\rj\r\r\r\r\r";
const std::string Enlarge = "   ***  Konsole muß vergrößert werden !!  ***";

// z = 0.85 · 40, D = √(Zo² + 300²); τ0 = 3000 / (30 · 38.25), as = 175 · τ0² / 2.7 · 30 / 500.
TEST(DvKonso, PrintsACorbelByStrutAndTie) {
  Workplace place;
  // For 6.18 cm² the window reaches to 12.35: one loop of φ 20, 25 or 28 comes first, so number 4
  // is 2 φ 16.
  const Outcome run = place.Run("dv-konso", Title + B45Bst500 + ShortCorbel + "4\r\r1\r\r" + Print + "0\r");

  EXPECT_EQ(run.ExitStatus, 0);
  // The prompt is a blank in column 65, so the typed value begins in column 66.
  EXPECT_EQ(run.ScreenWith("E I N G A B E").Row(10),
            "  **************************** []   !   Konsol-Höhe   [cm] H =   50");
  EXPECT_EQ(run.ScreenWith("Erf. Bewehrung oben").Row(10),
            "Vorschlag Nr.  4 :  2  Schlaufe(n) φ 16, n=2, =   8.04 cm2");
  // A fifth of the 6.18 cm² on top.
  EXPECT_TRUE(run.Saw("konst.  Erf. Bewehrung unten =   1.24 cm2"));
  ASSERT_EQ(run.Pages().size(), 2);
  // The screen keeps the square brackets of the sketch; on paper they have become round ones.
  EXPECT_THAT(run.Pages()[0], AllOf(HasSubstr("Konsole an Position     : S1\nBelastung aus Position  : B2\n"),
                                    HasSubstr("()     !             Belastung     (kn) F =  300"),
                                    HasSubstr("()()()()()()()  -+   Abstand       (cm) A =  20")));
  // Here max h is 2 · 20 = 40 cm, less than the 45 cm of h, hence z = 0.85 · 40 = 34. The codes
  // around the last line switch the underline on and off.
  EXPECT_THAT(run.Printed,
              HasSubstr(PrinterBytes("   h,   = h - 5         = 45.00 cm\n"
                                     "   z    = 0.85 * max h, = 34.00 cm\n"
                                     "   a/h, = 0.444  < 1.0  d.h. Konsolbedingung erfüllt\n"
                                     "\n"
                                     "   Konsol - Bemessung :\n"
                                     "   --------------------\n"
                                     "   Zo = F * a / z       =  176.47 KN\n"
                                     "\n"
                                     "   tan alpha = z / a    =  1.700\n"
                                     "         ->  alpha      = 59.534\n"
                                     "         ->  cos alpha  =  0.507\n"
                                     "\n"
                                     "   D = Zo / cos alpha   =  348.05 KN\n"
                                     "   c = 0.20 * h,        =    9.00 cm\n"
                                     "   vorh. Sb = D / b / C = 12890.9 KN/m2  < zul. Sb = 21428.6 KN/m2\n"
                                     "\n"
                                     "\033-\001   erf. As = Zo / Bs / 1.75 =   6.18 cm2\033-")));
  // Two legs of φ 12 have 2.26 cm², and 2.26 / 26.58 · 100 = 8.51 cm. The ending also pins the
  // control codes: double strike around the loops, the margin reset, the form feed and the margin
  // code after it.
  EXPECT_THAT(run.Printed,
              EndsWith(PrinterBytes("Schubbereich   2 \n"
                                    "-----------------\n"
                                    "                Tau o            =      2.61  MN/m^2\n"
                                    "                erf. as          =     26.58  cm^2/m\n"
                                    "\n"
                                    "2 - schnittige Bügel \n"
                                    "--------------------\n"
                                    "                ds               =     12     mm\n"
                                    "                erf. e           =      8.51  cm\n"
                                    "                max. e           =     20.00  cm\n"
                                    "\n"
                                    "Ergebnis   :  Bügel φ 12 mm ,  e =   8.5 cm ,  l =  156 cm\n"
                                    "\n"
                                    "\033GBewehrungs - Vorschlag zu  SCHLAUFEN :\n"
                                    "--------------------------------------\n"
                                    "gewählt, oben  :  2 Schlaufe(n) φ 16, n=2, = 8.04 cm2\n"
                                    "gewählt, unten :  1 Schlaufe(n) φ 10, n=2, = 1.57 cm2\n"
                                    "\033H\033l\001\f\033l\001")));
  EXPECT_THAT(place.PdfText(), HasSubstr("Konsolbedingung erfüllt"));
}

// M = 80 kNm lies in range 2: x = 45 − √(1564.72 − 412.08), AS2 = (x − 0.135 · (45 − x)) · 52 500 / 42 000.
TEST(DvKonso, PrintsACorbelByBendingAfterAnother) {
  // The declined job leads back to the menu, so the two pages counted below belong to the second
  // corbel alone.
  const std::string declined_print = "2\rn\r\r";
  const Outcome run =
      Workplace().Run("dv-konso", Title + B45Bst500 + ShortCorbel + FirstLoops + declined_print + "1\r" +
                                      B25Bst420 + LongCorbel + FirstLoops + Print + "\r");
  // M = 50 kN · (1.40 + 0.20) m = 80 kNm. 8.08 cm² at 1.539 cm² a bar need 6 bars, and their 9.24
  // cm² in 1500 cm² are 0.62 %.
  const std::string bending =
      "Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 30 / 50 / 45  cm\n"
      "Belastung   :    vorh. M    =    80.00  KNm\n"
      "                 vorh. N    =     0.00  KN\n"
      "\n"
      "Erf. Stahlquerschnitte\n"
      "----------------------\n"
      "Druckzone / Zugzone   =  11.0  /  34.0 cm\n"
      "Druckzone : erf. AS 1 =   0.00 cm^2 ,   0 φ 14  mm  =   0.00 cm^2\n"
      "Zugzone   : erf. AS 2 =   8.08 cm^2 ,   6 φ 14  mm  =   9.24 cm^2\n"
      "Bewehrungsgrad    Mü  =   0.62 %\n";
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_THAT(run.ScreenWith("Biegebemessung - REL 03.91").Text(), HasSubstr(bending));
  EXPECT_TRUE(run.Saw("Erf. Bewehrung oben =   8.08 cm2"));
  ASSERT_EQ(run.Pages().size(), 2);
  // No truss block may appear, although the corbel before this one was designed by strut and tie.
  EXPECT_THAT(run.Pages()[0], AllOf(HasSubstr(bending), Not(HasSubstr("Zo ="))));

  // as = 175 · 0.4 · 0.4357 · 30 / 420 = 2.179, so φ6 could stand 25.96 cm apart.
  EXPECT_THAT(run.ScreenWith("Schubbemessung - REL 12.91").Text(), HasSubstr("erf. e           =     25.96"));
  // Paper gives the required spacing as capped at 25 cm, where the screen still shows 25.96.
  EXPECT_THAT(run.Pages()[1],
              AllOf(HasSubstr("Schubbemessung - REL 03.91"), HasSubstr("erf. e           =     25.00"),
                    HasSubstr("Bügel φ 6 mm ,  e =  25.0 cm ,  l =  148 cm"), HasSubstr("R 131  zulässig.")));
}

TEST(DvKonso, AsksAgainForARefusedAnswer) {
  // After each refused answer an extra return leaves the error prompt. Codes 6 and 2.5 are refused
  // for the concrete and 3 for the steel, while 300 is taken as a strength.
  const std::string materials = "S1\rB2\r6\r\r2.5\r\r2\r3\r\r300\r\r";
  // Zero, negative and empty answers are refused, and so is a height of exactly 5. The half column
  // width refuses -20.
  const std::string geometry = "0\r\r50\r-1\r\r30\r\r\r140\r5\r\r50\r\r-20\r\r20\r";
  // 0, 99 and 1.5 are no proposal numbers. The 1 after the first valid choice declines the
  // confirmation, so proposal 2 replaces proposal 1 before the bottom loops are asked for.
  const std::string loops = "0\r\r99\r\r1.5\r\r1\r1\r2\r\r1\r\r";
  const Outcome run = Workplace().Run("dv-konso", Title + materials + geometry + TwoResults + loops + Print);
  // 8.08 cm² of BSt 420 are 11.32 cm² at 300 N/mm²; the first proposal is 1 φ 28.
  EXPECT_THAT(run.PrintedText(), AllOf(HasSubstr("Beton  B 25    Stahl  BSt 300"), HasSubstr("AS 2 =  11.32"),
                                       HasSubstr("oben  :  2 Schlaufe(n) φ 20, n=2, = 12.5 cm2")));
}

TEST(DvKonso, AFailedProofIsShownAndPrinted) {
  const Outcome run = Workplace().Run(
      "dv-konso", Title + B25Bst420 + "300\r20\r10\r25\r\r\r" + TwoResults + FirstLoops + Print);
  EXPECT_THAT(run.ScreenWith(InputErrorText).Text(), HasSubstr(Enlarge));
  EXPECT_THAT(run.ScreenWith(Enlarge).Text(), HasSubstr("erf. As = Zo / Bs / 1.75 =   7.35 cm2"));
  EXPECT_THAT(run.PrintedText(),
              AllOf(HasSubstr("43506.8 KN/m2  > zul. Sb = 11904.8 KN/m2\n\n" + Enlarge),
                    HasSubstr("Schubbereich 3 ist unzulässig !"), Not(HasSubstr("schnittige Bügel"))));
}

TEST(DvKonso, ACorbelWithoutLoopsLeadsBackToTheGeometry) {
  const struct {
    std::string Keys;
    std::string Cause;
    std::string Message = Enlarge;
  } cases[] = {
      {"5000\r900\r45\r50\r\r" + TwoResults, "Erf. Bewehrung oben = 245.10 cm2"},
      {"20\r30\r80\r15\r\r20\r" + TwoResults + "1\r\r", "erf. AS 1 =  66.60   > erf. AS 2 =  13.65"},
      {"50\r30\r60\r10\r\r20\r" + TwoResults, "Neuer Querschnitt wählen !"},
      {"1E30\r30\r1E30\r50\r\r", "Überlauf", ErrorReportText},
  };
  for (const auto& [keys, cause, message] : cases) {
    const Outcome run = Workplace().Run("dv-konso", Title + B25Bst420 + keys + "\r");
    EXPECT_TRUE(run.Saw(cause));
    // The last return dismisses the message, so it stands on the last screen but one. The last
    // screen must be the geometry page, not the position page.
    EXPECT_THAT(run.Screens.at(run.Screens.size() - 2).Text(), HasSubstr(message));
    EXPECT_EQ(run.Screen.Row(1), "   E I N G A B E") << cause;
  }
}

}  // namespace
}  // namespace dravok
