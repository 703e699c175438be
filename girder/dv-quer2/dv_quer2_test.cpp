/*
 * Runs dv-quer2 with prepared keys and checks its screens, its printout and the files it leaves.
 * The keys answer the prompts strictly in turn: section, table of values, design, forces, results,
 * printing. A prompt added or dropped in the program therefore shifts the keys behind it, and a
 * check may then fail far from the cause. Frames are picked by a text they contain, while
 * run.Screen is where the run ended.
 */
#include "tests/harness/workplace.h"
#include "tests/jobs/girder_keys.h"

namespace dravok::girder {
namespace {

using namespace typed;

const std::string SectionMessage = "Bitte korrigieren  > 0  !";

// From the title to the first result.
std::string Design(const std::string& section, const std::string& forces) {
  // Of "nj", the n declines the table of section values and the j wants the design. The section's
  // own keys must already have answered both questions about corrections.
  return AnyKey + section + "nj" + B25Bst420 + forces + Confirm;
}

std::string Cut(const Frame& frame, int row, int column, int width) {
  // Columns count from 1. The padding to 80 makes the distance from the right edge certain: column
  // 53 leaves the last 28 characters, of which the first are taken.
  return Left(Right(PadRight(frame.Row(row), 80), 81 - column), width);
}

bool HasDots(const Frame& frame, int row, int column) {
  // Drawings consist of Braille characters. U+2800 is the empty one, and letters, digits and
  // blanks lie below it, so a greater code means at least one dot.
  return Decode(Cut(frame, row, column, 1))[0] > U'\u2800';
}

TEST(DvQuer2, ShowsAndPrintsTheBendingDesign) {
  const Workplace place;
  const std::string refused_choice = "13\r";
  const Outcome run = place.Run("dv-quer2", Design(Rectangle(30, 60), "200\r0\r0\r") + AnyKey +
                                                refused_choice + "2 \r01\r" + Print + "0\r\re");
  EXPECT_EQ(run.ExitStatus, 0);
  // The codes of concrete and steel come first, then the forces, beginning with the moment.
  EXPECT_EQ(place.Read("schnitt2.1ft"), " 2 \n 4 \n 200 \n 0 \n 0 \n");
  const std::string block =
      "Material    :   Beton  B 25    Stahl  BSt 420 \n"
      "Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 30 / 60 / 55  cm\n"
      "Belastung   :    vorh. M    =   200.00  KNm\n"
      "                 vorh. N    =     0.00  KN\n\n"
      "Erf. Stahlquerschnitte\n----------------------\n"
      "Druckzone / Zugzone   =  18.8  /  36.2 cm\n";
  const Frame result = run.ScreenWith("B I E G E B E M E S S U N G");
  EXPECT_EQ(result.Row(6), "Material    :   Beton  B 25    Stahl  BSt 420");
  EXPECT_EQ(result.Row(15), "Zugzone   : erf. AS 2 =  17.45 cm^2");
  EXPECT_TRUE(run.Saw(InputErrorText));
  // Four bars of 25 mm have 4 · 4.909 = 19.63 cm², enough for the 17.45 required.
  EXPECT_EQ(run.ScreenWith("zu Zugzone").Row(7), "Vorschlag Nr.  2 :  4 Eisen φ 25 =  19.63 cm2");
  EXPECT_EQ(run.ScreenWith("zu  Druckzone").Row(3),
            "                 konst.  Erf. Bewehrung oben =   2.23 cm2");

  // Eg comes from 0.30 · 0.60 = 0.18 m² at 25 KN/m³.
  EXPECT_THAT(run.Printed,
              HasSubstr(PrinterBytes("H        =  60.00 cm\n\nEg       =   4.50 KN/m\n\n\n\033G\nFlächen")));
  // For the rectangle this is 0.60 · 0.30³ / 12 m⁴.
  EXPECT_THAT(run.Printed, HasSubstr(PrinterBytes("Iz',a =     0.00135 m4\n\n\f\033l\001\n")));
  EXPECT_THAT(run.Printed,
              HasSubstr(PrinterBytes(
                  "\033GBiegebemessung\n\033H--------------\n\n" + block +
                  "\033GDruckzone : erf. AS 1 =   0.0 cm2  gew.:  2 Eisen φ 14 = 3.07 cm2\n"
                  "Zugzone   : erf. AS 2 =  17.5 cm2  gew.:  4 Eisen φ 25 = 19.6 cm2\n\n\033H\n\n\f")));
}

TEST(DvQuer2, ShowsAndPrintsTheShearDesign) {
  const Outcome run = Workplace().Run(
      "dv-quer2", Design(Rectangle(20, 60), "0\r100\r0\r") + AnyKey + Print + ProposedSymbol + "e");
  // M is 0, so the bending part has no result and its screen must not appear.
  EXPECT_FALSE(run.Saw("B I E G E"));
  const Frame result = run.ScreenWith("S C H U B B E M E S S U N G");
  EXPECT_EQ(result.Row(1), "<Dravok> - IncludeModul - Schubbemessung2 - REL 02.93");
  EXPECT_EQ(result.Row(20), "Ergebnis   :  Bügel φ 8 mm ,  e =  18 cm");
  // Two legs of φ 8 have about 1.005 cm², which at 5.30 cm²/m allows a spacing of almost 19 cm.
  // The result goes down to 18, since rounding up would give less steel than required.
  EXPECT_THAT(run.Printed,
              HasSubstr(PrinterBytes("Belastung   :    vorh. Q    =   100.00  KN\n\n"
                                     "Schubbereich   2 \n-----------------\n"
                                     "                Tau o            =      1.07  MN/m^2\n"
                                     "                erf. as          =      5.30  cm^2/m\n\n"
                                     "2 - schnittige Bügel \n--------------------\n"
                                     "                ds               =      8     mm\n"
                                     "                erf. e           =     18.98  cm\n"
                                     "                max. e           =     20.00  cm\n\n"
                                     "(Für Platten Schubbereich Tau o2. Schubbewehrung erforderlich!)\n"
                                     "\033GErgebnis   :  Bügel φ 8 mm ,  e =  18 cm\n"
                                     "\033HAlternativ :  Bügel - Matte  R 317  zulässig.\n\f")));
}

TEST(DvQuer2, SaysWhenThereIsNoDesign) {
  // Both M and Q are given, so both parts run on a section only 6 cm deep, and one key leaves each
  // of their screens.
  const Outcome thin = Workplace().Run(
      "dv-quer2", Design(Rectangle(30, 6), "50\r100\r0\r") + AnyKey + AnyKey + Print + ProposedSymbol + "e");
  EXPECT_EQ(thin.ExitStatus, 0);
  EXPECT_FALSE(thin.Saw("Erf. Bewehrung"));
  EXPECT_THAT(thin.PrintedText(), AllOf(HasSubstr("Neuer Querschnitt wählen !"), Not(HasSubstr("erf. AS")),
                                        HasSubstr("do = 6  cm  < 30 cm  - Schubbereich 3 ist unzulässig !")));

  // About 650 cm² in either zone, more than 99 φ28.
  const std::string two_errors = "\r\r";
  const Outcome heavy = Workplace().Run("dv-quer2", Design(Rectangle(30, 60), "8000\r0\r0\r") + AnyKey +
                                                        two_errors + Print + ProposedSymbol + "e");
  EXPECT_TRUE(heavy.Saw(InputErrorText));
  // The line for the chosen bars is still printed, but no bars follow it.
  EXPECT_THAT(heavy.PrintedText(), HasSubstr("cm2  gew.:"));
  EXPECT_THAT(heavy.PrintedText(), Not(HasSubstr("Eisen")));
}

TEST(DvQuer2, KeepsTheAnswersAfterAnOverflow) {
  const Outcome run = Workplace().Run("dv-quer2", Design(Rectangle(30, 60), "1E35\r77\r0\r") + "\r\r\r\r\r");
  EXPECT_TRUE(run.Saw(ErrorReportText));
  // The second round stands at the shear prompt and offers 77, which was typed before the design
  // failed.
  EXPECT_EQ(run.Screen.Row(7), "max. Querkraft                   < 77 > :  Q  =");
}

TEST(DvQuer2, ReadsGradesAsCodesAndRefusesOthers) {
  const Workplace place;
  // The file holds the grades 35 and 420 in place of codes. The steel is then offered as 4, and
  // the concrete ends up stored as 3.
  place.Write("schnitt2.1ft", "35\n420\n0\n0\n0\n");
  const Outcome run =
      place.Run("dv-quer2", AnyKey + Rectangle(30, 60) + "nj6\r\r\r3\r\r300\r\r\r\r\r\r" + NoPrint + "e");
  EXPECT_TRUE(run.Saw("Stahlgüte      < 4 >   = 3"));
  // The 6 and the 3 typed on the way leave no trace, while the steel entered as 300 is stored in
  // that form.
  EXPECT_EQ(place.Read("schnitt2.1ft"), " 3 \n 300 \n 0 \n 0 \n 0 \n");
}

TEST(SectionDialog, StoresWhatWasAccepted) {
  struct Case {
    std::string Keys;
    std::string Message;
    std::string Stored;
  };
  // The first seven dimensions when the defaults are kept and the bottom width is answered with 0.
  // The depth follows in each case.
  const std::string t_section = " 50 \n 15 \n 5 \n 20 \n 0 \n 0 \n 0 \n";
  // A width of -40 or -1 means no flange and is stored as 0. In the second case 19.9 is refused
  // because flange and haunch need 15 + 5 = 20. The third needs the rounding margin, as 10.1 + 5.3
  // must admit 15.4. In the fourth, j and 1 both ask for the form again. The haunch of -900 leaves
  // 20 · 100 + 30 · 15 - 30 · 900 / 2 = -11 050 cm², so the section is refused after the form.
  // 1E30 fails in the computation itself.
  const Case cases[] = {
      {"-40\r30\r-1\r60\rnn", "", " 0 \n 0 \n 0 \n 30 \n 0 \n 0 \n 0 \n 60 \n"},
      {"\r0\r \r\rabc\r \r0\r19.9\r 20\rnn", SectionMessage, t_section + " 20 \n"},
      {"\r10.1\r5.3\r\r0\r15.4\rnn", "", " 50 \n 10.1 \n 5.3 \n 20 \n 0 \n 0 \n 0 \n 15.4 \n"},
      {"\r\r\r\r0\r70\rj\r\r\r\r\r80\rn1\r\r\r\r\r90\rnn", "", t_section + " 90 \n"},
      {"\r\r-900\r\r0\r\rn\r\r\r5\r\r\r\rnn", InputErrorText, t_section + " 100 \n"},
      {"\r\r\r\r0\r1E30\rn\r\r\r\r\r\r40\rnn", ErrorReportText, t_section + " 40 \n"},
  };
  for (const auto& [keys, message, stored] : cases) {
    const Workplace place;
    // The first n declines the table, the capital N the design, and e ends the run.
    const Outcome run = place.Run("dv-quer2", AnyKey + keys + "nNe");
    EXPECT_EQ(run.ExitStatus, 0) << run.Screen.Text();
    // A case without a message must not have shown the request for a correction.
    EXPECT_TRUE(message.empty() ? !run.Saw(SectionMessage) : run.Saw(message)) << keys;
    // The 5 is the section symbol, which is written back as it was read when nothing is printed.
    EXPECT_EQ(place.Read("quer2.1ft"), stored + " 5 \n");
  }
}

TEST(SectionDialog, LabelsItsDrawingsInEveryScreenMode) {
  struct Case {
    std::string Terminal;
    std::string Resolution;
    bool Draws;
  };
  // Labels are text and must stand in the same places with or without a drawing; only the dots
  // depend on the terminal.
  for (const auto& [terminal, resolution, draws] :
       {Case{"xterm", "640\n480", true}, {"xterm", "0\n0", true}, {"dumb", "640\n480", false}}) {
    Workplace place;
    place.Environment["TERM"] = terminal;
    place.Write("SCR-MODI.SYS", "a\nb\n12\n0\nVGA\n" + resolution + "\n10\n11\n12\n13\n14\n");
    // Five returns keep the top flange, the web and the bottom width. The single n closes the
    // form, so the run ends on the drawing to scale with its question still open.
    const Outcome run = place.Run("dv-quer2", AnyKey + "\r\r\r\r\r10\r4\r150\rn");
    const Frame sketch = run.ScreenWith("Eingabe Querschnittsdaten");
    EXPECT_EQ(Cut(sketch, 2, 18, 6), "B oben");
    EXPECT_EQ(Cut(sketch, 19, 38, 8), "HV unten");
    EXPECT_EQ(Cut(sketch, 15, 53, 16), "H        = 150.0");
    EXPECT_EQ(HasDots(sketch, 9, 17), draws) << "the web";

    EXPECT_EQ(Cut(run.Screen, 13, 6, 6), " 150.0");
    EXPECT_EQ(Cut(run.Screen, 21, 38, 6), "   4.0");
    EXPECT_EQ(Cut(run.Screen, 22, 38, 6), "  10.0");
    // 20 · 150 + 30 · 17.5 + 10 · 12 cm².
    EXPECT_EQ(Cut(run.Screen, 6, 53, 20), "Fläche   = 0.3645 m2");
    EXPECT_EQ(HasDots(run.Screen, 9, 16), draws) << "the web";
  }
}

TEST(SectionDialog, KeepsTheDepthClearOfTheWebWidth) {
  const Outcome run = Workplace().Run("dv-quer2", AnyKey + "0\r20\r60\r5\r0\r120\rn");
  // The two labels share columns 18 to 22, so they can only be read if they stand on different
  // rows.
  EXPECT_EQ(Cut(run.Screen, 13, 18, 6), "  20.0");
  EXPECT_EQ(Cut(run.Screen, 14, 17, 6), " 120.0");
}

TEST(SymbolDialog, RefusesWhatIsNotListed) {
  const Outcome run = Workplace().Run(
      "dv-quer2", Design(Rectangle(30, 60), "0\r0\r0\r") + Print + "11\r\r-1\r\r2.5\r\r3\r1\r8\r\re");
  // With all forces 0 there is no design and so no second page.
  ASSERT_EQ(run.Pages().size(), 1);
  EXPECT_THAT(run.Pages()[0], HasSubstr("╔═══╗                   Einseitige-Konsole"));
}

}  // namespace
}  // namespace dravok::girder
