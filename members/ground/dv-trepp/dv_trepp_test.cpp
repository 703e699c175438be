/*
 * Plays the stair program through from the keyboard and checks its exit status, screens, printed
 * pages and files. A Workplace holds the files of a run, and Run takes the keys as one string and
 * returns what was shown and printed. The strings are built from one constant per group of
 * questions, so a test can replace just the group it is about. Keys are counted and not matched to
 * prompts: a question added to the program shifts the rest of a string, and the constants have to
 * follow.
 */
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

// Same wording as in ReportLogicalInputError of the geometry dialog; the two change together.
const std::string LogicalError = "   Logischer Fehler in der Eingabe! Bitte korrigieren...";

// The pages of the installation's sample flight, each taken as it is.
const std::string Title = " ";
// Length, height and the confirmation.
const std::string Totals = Repeat("\r", 3);
// Three sizes, the number of risers, the confirmation of the group and then the question in
// SettleSteps, which comes up because the sample leaves no size at 0.
const std::string Treads = Repeat("\r", 6);
const std::string Risers = Repeat("\r", 5);
// Landing height, corbel height, corbel length and the confirmation.
const std::string Support = Repeat("\r", 4);
const std::string ToSupports = Title + Totals + Treads + Risers;
// The last return answers the offer on the completion page to correct the geometry as a whole.
const std::string Geometry = Totals + Treads + Risers + Support + Support + "\r";
const std::string Statics = Repeat("\r", 5);
const std::string Materials = Repeat("\r", 3);
const std::string Results = "  ";
const std::string Print = "j\r\r\r\r\r";
const std::string ToCadQuestion = Title + Geometry + Statics + Materials + Results + "n\r\r  ";

// By hand: A = E = G = 3.9 / 15 and B = D = F = 2.45 / 14, so the slope is √(3.38² + 2.275²) = 4.0743 m.
// Gk = 1.15 · (25 · 0.48 · 0.26 + 5.56875 · 4.0743) = 29.68 and q = 6.8 + 29.68 / 4.5943 = 13.26.
// Bending is in range 2 with x = 4.01 cm; the corbel has F = 35.03 kN, a = 7.326 cm and h' = 8 cm.
TEST(DvTrepp, TakesAFlightFromTheSolverToPaperAndCad) {
  Workplace place;
  // The old content has two lines, so the exact comparison further down also proves that the file
  // is replaced and not appended to.
  place.Write("dv-wahl2.bat", "dc2-sch\nsecond line\n");
  // The batch copies the geometry file, so `gezeichnet` shows both that the batch was run and what
  // treppe.dat held by then.
  place.Write("dc2-tr.bat", "cp treppe.dat gezeichnet\n");
  // Sizes of 0 are left to the solver. A solved group is asked once more with the results as
  // defaults, so the returns in Treads and Risers follow the zeros.
  const std::string geometry = "3.9\r2.45\r\r" + ("0\r0\r0\r14\r\r" + Treads) + ("0\r0\r0\r\r" + Risers) +
                               ".22\r.12\r.1\r\r.26\r.14\r.12\r\r\r";
  const std::string design = ".2\r1.5\r.3\r5\r\r2\r5\r\r" + Results;
  const Outcome run = place.Run("dv-trepp", Title + geometry + design + Print + "  J\r ");

  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_FALSE(run.Saw(ErrorReportText));
  EXPECT_EQ(place.ReadBytes("dv-wahl2.bat"), "dc2-tr\r\n");
  ASSERT_TRUE(place.Has("gezeichnet"));
  EXPECT_EQ(place.Read("gezeichnet"),
            " 3.9 \n 2.45 \n 14 \n .26 \n .26 \n .26 \n .175 \n .175 \n .175 \n"
            " .22 \n .12 \n .1 \n .26 \n .14 \n .12 \n");
  EXPECT_EQ(place.Read("treppe.bem"), " .2 \n 2 \n 5 \n 1.5 \n .3 \n 5 \n");

  // A screen from after the solver ran: the general riser is offered as 2.45 / 14 = 0.1750, in row
  // 19, the second row of the question group.
  const Frame sketch = run.ScreenWith("Allgemeine Auftrittshöhe");
  EXPECT_EQ(sketch.Row(4), "           ║                  3.90                 ║");
  EXPECT_EQ(sketch.Row(10), "   ö   2.45║                   ?  Anzahl");
  EXPECT_EQ(sketch.Row(12), "   e                     D              14");
  EXPECT_EQ(sketch.Row(19), " Eingabe 0 erlaubt: Allgemeine Auftrittshöhe    D  <   0.1750> =");
  // q · l² / 8 = 13.26 · 4.5943² / 8 = 34.99, and the support force on the first page is 13.26 ·
  // 4.5943 / 2 = 30.46.
  EXPECT_TRUE(run.Saw("Biegemoment M      34.99 KNm/m"));

  ASSERT_EQ(run.Pages().size(), 2);
  EXPECT_THAT(run.Pages()[0], EndsWith("          Gesamt Länge            3.900\n"
                                       "          Gesamt Höhe             2.450\n"
                                       "     Anzahl der Steigungen       14   \n\n"
                                       "Unten erste Auftrittslänge  A     0.2600\n"
                                       "Allgemeine Auftrittslänge   E     0.2600\n"
                                       "Oben letzte Auftrittslänge  G     0.2600\n\n"
                                       "Unten erste Auftrittshöhe   B     0.1750\n"
                                       "Allgemeine Auftrittshöhe    D     0.1750\n"
                                       "Oben letzte Auftrittshöhe   F     0.1750\n\n"
                                       "Unten Podesthöhe    1     0.220      Oben    4     0.260\n"
                                       "Unten Konsolhöhe    2     0.120      Oben    5     0.140\n"
                                       "Unten Konsollänge   3     0.100      Oben    6     0.120\n\n"
                                       "Statik und Bemessung\n"
                                       "--------------------\n"
                                       "Treppendicke d            0.200 m\n"
                                       "Treppengewicht           29.68  KN  für 1.00 m Breite\n"
                                       "Statische Treppenlänge    4.59  m\n\n"
                                       "Belastung\n"
                                       "---------\n"
                                       "Treppenbelag         1.50 KN/m2\n"
                                       "Unterdecke/Putz      0.30 KN/m2\n"
                                       "Nutzlast             5.00 KN/m2\n\n"
                                       "Bemessung und Schnittgrößen\n"
                                       "---------------------------\n"
                                       "Treppenlast         13.26 KN/m2\n"
                                       "Auflager Av = Bv    30.46 KN/m\n"
                                       "Biegemoment M       34.99 KNm/m\n"));
  EXPECT_THAT(run.Pages()[1], AllOf(HasSubstr("Seite:   2"), HasSubstr("= 0 / 0 / 100 / 20 / 16  cm"),
                                    HasSubstr("erf. AS 2 =   8.4 cm2"),
                                    HasSubstr("Vorschlag: oben Matte R 188   unten Matte Q 188 + φ12/15\n"),
                                    HasSubstr("Tau o            =      0.22"), Not(HasSubstr("Bügel φ"))));
  // From the hand values, z = 0.85 · 8 = 6.80, Zo = 35.03 · 7.326 / 6.8 = 37.74 and tan alpha =
  // 6.8 / 7.326 = 0.928. The zero byte is added as a string of length 1, because a literal turned
  // into a std::string ends at its first zero byte.
  EXPECT_THAT(run.Printed, EndsWith(PrinterBytes("\033G\nAuflager: Konsol - Bedingung :\033H\n"
                                                 "------------------------------\n"
                                                 "   h,   = h - 5         =  8.00 cm\n"
                                                 "   z    = 0.85 * max h, =  6.80 cm\n"
                                                 "   a/h, = 0.916  < 1.0  d.h. Konsolbedingung erfüllt\n"
                                                 "\033G\nAuflager: Konsol - Bemessung :\033H\n"
                                                 "------------------------------\n"
                                                 "   Zo = F * a / z       =   37.74 KN\n\n"
                                                 "   tan alpha = z / a    =  0.928\n"
                                                 "         ->  alpha      = 42.868\n"
                                                 "         ->  cos alpha  =  0.733\n\n"
                                                 "   D = Zo / cos alpha   =   51.49 KN\n"
                                                 "   c = 0.20 * h,        =    1.60 cm\n"
                                                 "   vorh. Sb = D / b / C =  3218.2 KN/m2"
                                                 "  < zul. Sb = 11904.8 KN/m2\n\033G\033-\1\n"
                                                 "   erf. As = Zo / Bs / 1.75 =   1.32 cm2/ldfm\033-" +
                                                 std::string(1, '\0') + "\033H\n\f\033l\001")));
}

TEST(DvTrepp, EndsWithoutCadUnlessAskedFor) {
  // A new workplace per answer keeps a batch file written by one run from being seen in the next.
  // The J of the first test is a yes; "ja" is not.
  for (const std::string answer : {"", "ja", "2"}) {
    const Workplace place;
    const Outcome run = place.Run("dv-trepp", ToCadQuestion + answer + "\r");
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Printed, "");
    EXPECT_FALSE(place.Has("dv-wahl2.bat"));
  }
}

// The second text is what stands in the cursor's row once the keys are used up, which tells what
// group is asked again. A refused value stays as the default, hence -3.000. Riser counts of 0 and
// 8.5 are refused before the confirmation, so those strings lack its return.
TEST(DvTrepp, AnIllogicalGroupIsAskedAgain) {
  // Treads of 1, 1 and 1.04 with 2 risers pass, which lets that case reach the risers. With 1
  // riser, 1 and 2.04 give the same sum of 3.04 and are still refused while E is 0.
  const std::pair<std::string, std::string> cases[] = {
      {Title + "-3\r-2\r\r", "Gesamt Länge        <  -3.000"},
      {Title + "\r0\r\r", "Gesamt Länge"},
      {Title + Totals + "0\r0\r0\r0\r", "Auftrittslänge  A"},
      {Title + Totals + "0\r0\r0\r8.5\r", "Auftrittslänge  A"},
      {Title + Totals + ".5\r\r\r\r\r", "Auftrittslänge  A  <   0.5000"},
      {Title + Totals + "1\r0\r2.04\r1\r\r", "Auftrittslänge  A  <   1.0000"},
      {Title + Totals + "1\r1\r1.04\r2\r\r\r" + "1\r0\r.575\r\r", "Auftrittshöhe   B  <   1.0000"},
      {ToSupports + "0\r", "Unten Podesthöhe"},
      {ToSupports + "\r\r0\r", "Unten Podesthöhe"},
      {ToSupports + "\r.05\r\r", "Unten Podesthöhe"},
      {ToSupports + Support + ".05\r0\r0\r", "Oben Podesthöhe"},
  };
  for (const auto& [keys, question] : cases) {
    // The added return dismisses the message, because ReportLogicalInputError waits for a line.
    const Outcome run = Workplace().Run("dv-trepp", keys + "\r");
    EXPECT_TRUE(run.Saw(LogicalError)) << testing::PrintToString(keys);
    EXPECT_THAT(run.Screen.Row(run.Screen.CursorRow), HasSubstr(question));
  }
}

TEST(DvTrepp, AnOverflowLeadsBackWithWhatWasTyped) {
  // 3E38 still fits a float, whose largest value is about 3.4E38, so it can be typed as a load and
  // the failure comes from calculating with it. The program then goes back to the geometry, not to
  // the title, and offers the 0.210 of the failed round.
  const Outcome run =
      Workplace().Run("dv-trepp", Title + Geometry + ".21\r\r\r3E38\r" + "\r" + Geometry + "0\r\r");
  EXPECT_TRUE(run.Saw(ErrorReportText));
  EXPECT_TRUE(run.Saw("Treppendicke d in Meter  <   0.210> ="));
  EXPECT_TRUE(run.Saw(InputErrorText));
  EXPECT_EQ(run.Screen.Row(5), "Treppendicke d in Meter  <   0.000> =");
}

TEST(DvTrepp, StoredGradesAreCodesButTypedOnesAreRefused) {
  const Workplace place;
  // The file holds thickness, concrete, steel and loads in this order. The stored 420 is offered
  // as code 4, but 500 typed at that question is refused.
  place.Write("treppe.bem", ".16\n25\n420\n1\n0\n3.5\n");
  const Outcome run = place.Run("dv-trepp", Title + Geometry + Statics + "\r500\r\r4\r\r");
  EXPECT_TRUE(run.Saw("Stahlgüte      < 4 >"));
  EXPECT_TRUE(run.Saw(InputErrorText));
  EXPECT_TRUE(run.Saw("Beton  B 25    Stahl  BSt 420"));
}

TEST(DvTrepp, ProposesNoMeshesForASlabThatCannotBeDesigned) {
  // The thickness of 0.05 takes the place of the first answer in Statics; screen and paper are
  // both checked for the missing proposal.
  const Outcome run =
      Workplace().Run("dv-trepp", Title + Geometry + ".05\r\r\r\r\r" + Materials + Results + Print + " ");
  EXPECT_TRUE(run.Saw("Neuer Querschnitt wählen !"));
  EXPECT_FALSE(run.Saw("Vorschlag"));
  EXPECT_THAT(run.PrintedText(), AllOf(HasSubstr("Neuer Querschnitt wählen !"), Not(HasSubstr("Vorschlag"))));
}

TEST(DvTrepp, AnOverloadedCorbelStillShowsItsSteel) {
  // Like Support, but with 0.06 as the corbel height; it serves for the bottom and the top.
  const std::string low_corbel = "\r.06\r\r\r";
  const Outcome run = Workplace().Run("dv-trepp", ToSupports + low_corbel + low_corbel + "\r" + Statics +
                                                      Materials + Results + Print + "\r ");
  EXPECT_TRUE(run.Saw(InputErrorText));
  EXPECT_THAT(
      run.ScreenWith("Konsole muß vergrößert werden").Text(),
      AllOf(HasSubstr("Biegebemessung maßgebend"), HasSubstr("erf. As ="), HasSubstr("Weiter durch")));
  ASSERT_EQ(run.Pages().size(), 2);
  EXPECT_THAT(run.Pages()[1], HasSubstr("Konsole muß vergrößert werden"));
}

}  // namespace
}  // namespace dravok
