/*
 * Runs the whole program on typed keys and checks what the user would get: screens, printed bytes,
 * files and exit status. The answers are chained into one string in the order of the questions, so
 * one too many or too few shifts those after it. Where files matter, a Workplace is kept to write
 * them before the run or read them afterwards.
 */
#include "tests/harness/workplace.h"
#include "tests/jobs/girder_keys.h"

namespace dravok::girder {
namespace {

using namespace typed;

std::string HingedOver(const std::string& span) {
  return AnyKey + "0\r0\r" + span;
}

TEST(DvEinft, RefusesImpossibleSupportsAndSpans) {
  // The first three give supports other than 0 or 1, and the next has no clear span. The last two
  // miss the range of 0.5 m to 45.5 m, as two thirds of the 0.3 m bearing are added: 0.2 + 0.2 =
  // 0.4 m and 45.4 + 0.2 = 45.6 m.
  for (const char* keys :
       {"2\r0\r", "0\r-1\r", ".5\r.5\r", "0\r0\r0\r", "0\r0\r.2\r.3\r", "0\r0\r45.4\r.3\r"})
    EXPECT_EQ(Workplace().Run("dv-einft", AnyKey + keys).Screen.Row(23), InputErrorText) << keys;
}

TEST(DvEinft, AsksAgainForWhatLiesOffTheSpan) {
  // The effective span is 7.2 + 0.2 = 7.4 m. Load types 7, -1 and 1.5 are refused, and so are the
  // places 7.41 and -0.1, while 7.4, right on the support, is accepted.
  const std::string type_and_point = "7\r-1\r1.5\r1\r10\r7.41\r-.1\r7.4\r" + Confirm;
  // X is the middle of the loaded stretch: 2 m about 7 would end at 8 m, and about 0.5 would start
  // at -0.5 m. A negative width is refused too; 2 m about 1 just fits.
  const std::string partial = "4\r5\r7\r2\r.5\r2\r3\r-2\r1\r2\r" + Confirm;
  const std::string trapezoid = "6\r3\r3.71\r3.7\r" + Confirm;
  const std::string corrected = "2\r99\r1\r0\r1\r3\r-8\r0\r" + Confirm;
  const Outcome run =
      Workplace().Run("dv-einft", AnyKey + "1\r0\r7.2\r.3\r\r" + type_and_point + partial + trapezoid +
                                      corrected + EndOfLoads + AnyKey + AnyKey + Print);
  EXPECT_FALSE(run.Saw("A C H T U N G"));
  EXPECT_EQ(run.ScreenWith("Lastart").Row(7),
            "Lastart = 4 Teilgleichlast Q=5     Abstand       X =1     Lastbreite =2");
  EXPECT_THAT(
      run.Printed,
      AllOf(HasSubstr("Auflager links  eingespannt"), HasSubstr("Auflager rechts gelenkig"),
            HasSubstr(PrinterBytes("--\nEinzellast    F = 10    Abstand       X = 7.4 \n"
                                   "Teilgleichlast Q= 5     Abstand       X = 1      Lastbreite = 2 \n"
                                   "Trapezlast    Q = 3     Abstand X,li re = 3.7 \n"
                                   "Einzelmoment  M =-8     Abstand       X = 0 \n\033G"))));
}

TEST(DvEinft, OffersTheStoredLoadsFirst) {
  const Workplace place;
  // The first record begins 5 mm before the support, by its rounding.
  place.Write("eg-last.1ft", " 4   80.00   0.62   1.25\n" + Repeat(" 2    1.00   0.00   0.00\n", 29));
  const std::string replaced = "1\r" + UniformLoad("2");
  const Outcome run =
      place.Run("dv-einft", HingedOver(Span10) + Confirm + replaced + Repeat(Confirm, 28) + AnyKey);
  EXPECT_TRUE(run.Saw("   Eg       Teilgleichlast Q= 80   Abstand       X = .62  Lastbreite = 1.25"));
  const Frame second_page = run.ScreenWith("Fortsetzung");
  EXPECT_EQ(second_page.Row(7), "   Eg       Gleichlast    Q = 1");
  EXPECT_EQ(second_page.Row(21), "");
  // 100 · 0.938 + 30 · 5.
  EXPECT_THAT(place.Read("schnitgr.1ft"), StartsWith("     0.0000\n   243.8000\n     0.0000\n"));
}

TEST(DvEinft, ReportsDamagedOwnWeightAndGoesOnByHand) {
  for (const std::string& text : {std::string(" 2  4.50  0.00\n"), std::string(" 9  4.50  0.00  0.00\n"),
                                  Repeat(" 2  1.00  0.00  0.00\n", 31)}) {
    const Workplace place;
    place.Write("eg-last.1ft", text);
    const Outcome run = place.Run("dv-einft", HingedOver(Span10) + "\r");
    EXPECT_TRUE(run.Saw("eg-last.1ft"));
    EXPECT_EQ(run.Screen.Row(6), "Lastart =");
  }
}

TEST(DvEinft, KeepsTheLoadsAfterAnOverflow) {
  const Workplace place;
  // 3E38 still fits a float, but its moment on 10 m does not. With that load dropped, 8 · 10² / 8
  // = 100 kNm shows that the first one was kept.
  const Outcome run = place.Run("dv-einft", HingedOver(Span10) + UniformLoad("8") + UniformLoad("3E38") +
                                                EndOfLoads + "\r" + Confirm + "1\r" + EndOfLoads);
  EXPECT_TRUE(run.Saw(ErrorReportText));
  EXPECT_TRUE(run.Saw("Max.Feld-Moment =   100.00 KNm  bei     5.00 m"));
}

TEST(DvEinft, PagesLongTables) {
  struct Case {
    std::string ClearSpan;
    int Pauses;
    size_t Sheets;
    std::string LargestMoment;  // 8 · l² / 8
  };
  // The effective spans are 0.2 m longer. One load on 32 m counts 2 + 32 = 34 and stays on one
  // sheet, on 34 m it counts 36 and needs two; 45 m is long enough for the third pause.
  for (const auto& [clear_span, pauses, sheets, moment] : {Case{"12.2", 0, 1, " 153.76"},
                                                           {"31.8", 2, 1, "1024.00"},
                                                           {"33.8", 2, 2, "1156.00"},
                                                           {"44.8", 3, 2, "2025.00"}}) {
    const Outcome run =
        Workplace().Run("dv-einft", HingedOver(clear_span + "\r.3\r\r") + UniformLoad("8") + EndOfLoads +
                                        Repeat(AnyKey, pauses + 2) + Print + "e");
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_THAT(run.ScreenWith("Max.Feld-Moment =  " + moment).Text(), HasSubstr("Auflager B :"));
    EXPECT_EQ(run.Pages().size(), sheets);
  }
}

TEST(DvEinft, DrawsSaggingAndPositiveShearBelowTheAxis) {
  const Frame diagram =
      Workplace().Run("dv-einft", HingedOver(Span10) + UniformLoad("8") + EndOfLoads + AnyKey).Screen;
  const int moment_colour = 14;
  const int shear_colour = 10;
  EXPECT_EQ(diagram.Row(1), Blanks(19) + "Graphische Darstellung der Zustandslinien");
  // The moment is looked up at midspan, where it is largest; the two shear places lie evenly to
  // its left and right, positive below the axis and negative above.
  EXPECT_EQ(diagram.ColourAt(23, 41), moment_colour);
  EXPECT_EQ(diagram.ColourAt(18, 25), shear_colour);
  EXPECT_EQ(diagram.ColourAt(8, 57), shear_colour);
}

}  // namespace
}  // namespace dravok::girder
