/*
 * Drives the whole program with scripted keys and checks the screens, printed pages and files that
 * come of it. A Workplace provides the directory with the shipped files, Run plays the key string,
 * and the Outcome holds what was shown and printed. The keys are blind: a prompt takes whatever
 * comes next, so a question added, dropped or moved shifts the rest of a script. The constants and
 * helpers below stand for stretches of the dialog and are joined in its order. On the input pages
 * an empty answer keeps the value shown.
 */
#include <algorithm>

#include "tests/harness/workplace.h"

namespace dravok {
namespace {

// One key leaves the title page. Runs whose start fails do not show it, so their scripts begin
// with the Enter for the error box.
const std::string Title = " ";
const std::string ErrorBox = "! Interner  Fehler !";
const std::string Menu = "Auswahl - Menue";

// Three values and a confirmation for X, then the same for Y, where the third value is the
// thickness.
const std::string SameDimensions = Repeat("\r", 8);
// Three values for the permanent load, three for the live load and one confirmation.
const std::string SameLoads = Repeat("\r", 7);
// From the soil pressure screen to the main menu, with B25, BSt 500 and the proposed strip ratio.
const std::string ToTheMenu = " 2\r5\r\r \r\r ";
// Item 4 and the yes to printing, then the questions left as they are. The last three answers are
// comment lines, the middle one empty.
const std::string Print = "4\rj\r\r\r\r\reins\r\rdrei\r";
// The footing of the shipped FUMO.DAT.
const std::string Sample = "5\r" + SameLoads + ToTheMenu;

// The factor decides the way on: 1 has a square plate proposed, since LY is LX / factor, while the
// 9 used in later tests leads to typed dimensions.
std::string JobPage(const std::string& factor) {
  return "Halle 3\rF 1\r200\r" + factor + "\r\r";
}

// LX = LY = 3 m under a column of 0.4 m.
std::string Square3(const std::string& ax, const std::string& d) {
  return "3\r" + ax + "\r.4\r\r3\r.4\r" + d + "\r\r";
}

// N, H and M of the permanent load, then of the live load; the cases vary the first and the last
// of the six.
std::string Loads(const std::string& permanent_n, const std::string& live_m) {
  return permanent_n + "\r0\r0\r0\r0\r" + live_m + "\r\r";
}

// The column and the thickness are typed, but no plate length. After the loads the proposed size
// comes up on the dimensions page, so both input pages are passed a second time unchanged.
const std::string Proposal =
    "6\r" + JobPage("1") + "\r.4\r\r.4\r.5\r\r" + Loads("400", "0") + SameDimensions + SameLoads + ToTheMenu;

TEST(Fumo, GoesFromASizeProposalToTwoPrintedPages) {
  const Workplace place;
  const Outcome run = place.Run("fumo", Title + Proposal + Print + "\r");

  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_FALSE(run.Saw(InputErrorText));
  EXPECT_EQ(run.ScreenWith("in X - Richtung").Row(6),
            "Vorschlag :  LX =   1.50 m,   AX =   0.75 m,   LY =   1.50 m,   A =   2.25 m^2");
  EXPECT_EQ(run.Screen.Row(3), "Auftrag : Halle 3                      Position : F 1");
  // ASSERT stops the test here, because the pages are indexed below.
  ASSERT_EQ(run.Pages().size(), 2);
  // G = 25 × 2.25 × 0.5, the stress is 400 / 2.25, and the cantilever is 0.55 m long.
  EXPECT_THAT(run.Pages()[0], EndsWith("Gesamtlasten       400.00           0.00           0.00\n\n"
                                       "Fundamenteigengewicht            ( kN )    :     28.13\n\n\n"
                                       "Lastausmitten  ( m )\n"
                                       "--------------------\n"
                                       "Ständige Last          E  =   0.00  <  zul. E  =   0.25\n"
                                       "Gesamtlasten           E  =   0.00  <  zul. E  =   0.50\n\n\n"
                                       "Sohlpressung DIN 1054  (kN/m^2) =   190.28  <  zul. =  200.00\n"
                                       "-------------------------------\n\n"
                                       "Spannungsverteilung  ( kN/m^2 )\n"
                                       "-------------------------------\n"
                                       "            Max. S              =   177.78  <  zul. =  260.00\n"
                                       "            Min. S              =   177.78\n\n"
                                       "Bemessungsmomente  ( kNm )\n"
                                       "--------------------------\n"
                                       "            MX                  =    40.33\n"
                                       "            MY                  =    55.00\n"));
  // The cone's radius is 0.66 m; τ = 156.715 / (π × 0.886 × 434).
  for (const char* line : {
           "Stahlgüte             :      BSt   500 / 550\n",
           "Statische Nutzhöhe für MY       ( m )     :     0.428\n",
           "            AS - X              =     3.298\n",
           "            AS - Y              =     4.651\n",
           "Vorschlag :  AS-X = 11 φ   8 / 15  =   5.53 cm^2\n",
           "Vorschlag :  AS-Y =  9 φ  10 / 20  =   7.07 cm^2\n",
           "            red. Q              =   156.715\n",
           "            Tau                 =     0.130\n",
           "Bewehrungsgehalt im Gurtstreifen          =     0.651  %\n",
           "  Keine Schubbewehrung erforderlich  !!\n\n\n\neins\n\ndrei\n",
       })
    EXPECT_THAT(run.Pages()[1], HasSubstr(line));
  // ESC SO switches an Epson printer to double width for one line, so it has to be sent again
  // before the underline.
  EXPECT_THAT(run.Printed, HasSubstr("\033\016EINZELFUNDAMENT\r\n\033\016===============\r\n"));
  EXPECT_THAT(place.PdfText(), HasSubstr("Querkraft im Rundschnitt"));
}

TEST(Fumo, AProjectSavedIntoAnEmptyDirectoryGivesTheSameResults) {
  const Workplace place;
  const std::string shipped = place.ReadBytes("FUMO.DAT");
  std::filesystem::create_directory(place.Path("PROJ1"));
  // A dot, nine characters and a backslash: each name is refused and takes a second Enter for its
  // error before POSF1 is accepted.
  const std::string refused_names = "a.b\r\rneunZeich\r\ra\\b\r\r";
  const Outcome first =
      place.Run("fumo", Title + Proposal + Print + "9\rC:\\PROJ1\r" + refused_names + "POSF1\r\r\r");
  EXPECT_FALSE(first.Saw(ErrorBox));
  // Numbers are written with a blank on either side and without a zero before the point.
  EXPECT_THAT(place.Read("PROJ1/POSF1.FUM"),
              StartsWith("C:\\PROJ1\\\nPOSF1\nF 1\nHalle 3\n 200 \n 1.5 \n .75 \n .4 \n 1.5 \n .4 \n .5 \n"
                         " 400 \n 0 \n 0 \n 0 \n 0 \n 0 \n 2 \n 5 \n .6513333 \n 1 \n"));
  // Ending the program writes the same record to FUMO.DAT, so the two files have to agree byte for
  // byte.
  EXPECT_EQ(place.ReadBytes("FUMO.DAT"), place.ReadBytes("PROJ1/POSF1.FUM"));

  // Otherwise the second run would start from the footing just saved, and equal printouts would
  // prove nothing about loading.
  place.WriteBytes("FUMO.DAT", shipped);
  // The small letters have to find the directory and file written in capitals. Loading goes on to
  // the job page, where 9 keeps the loaded size from being replaced by a proposal.
  const Outcome second = place.Run("fumo", Title + "8\rc:\\proj1\rposf1\r\r\r\r\r9\r\r" + SameDimensions +
                                               SameLoads + ToTheMenu + Print + "\r");
  EXPECT_EQ(second.ScreenWith("Vorhandene Dateien zu FUMO :").Row(7), "POSF1.FUM");
  EXPECT_EQ(second.Printed, first.Printed);
}

TEST(Fumo, AProjectThatCannotBeReadChangesNoValue) {
  const std::string texts = "C:\nBAD\nOther\nOther\n";
  // A project holds four texts and 22 numbers. The three files have one number too few, a word
  // among the numbers and one number too many.
  for (const std::string& bad :
       {texts + Repeat(" 7\n", 21), texts + " 7\nx\n" + Repeat(" 7\n", 20), texts + Repeat(" 7\n", 23)}) {
    const Workplace place;
    const std::string before = place.Read("FUMO.DAT");
    place.Write("BAD.FUM", bad);
    EXPECT_TRUE(place.Run("fumo", Title + "8\rc\rBAD\r\r\r\r").Saw(ErrorBox));
    // The directory and name that were typed are kept, but nothing out of the bad file: from the
    // third line on the record is as before, without a trace of "Other".
    EXPECT_EQ(place.Read("FUMO.DAT"), "c:\nBAD\n" + before.substr(before.find("Stütze")));
  }
}

TEST(Fumo, AMissingSettingsFileDoesNotCostTheLastFooting) {
  for (const char* file : {"SCR-MODI.SYS", "drucker.sys"}) {
    const Workplace place;
    const std::string before = place.ReadBytes("FUMO.DAT");
    place.Remove(file);
    // The first Enter closes the error box, the second ends the program at the menu.
    const Outcome run = place.Run("fumo", "\r\r");
    EXPECT_TRUE(run.Saw(ErrorBox));
    EXPECT_FALSE(run.Saw("Programmname"));
    EXPECT_EQ(run.ExitStatus, 0);
    // The end writes the record back. It therefore has to be read even after another file has
    // failed, or an empty record would replace the last footing.
    EXPECT_EQ(place.ReadBytes("FUMO.DAT"), before);
  }
}

TEST(Fumo, AnEndThatCannotWriteItsFileKeepsTheMenuOnceForASave) {
  const Workplace place;
  place.Block("FUMO.DAT");
  std::filesystem::create_directory(place.Path("PROJ1"));
  const std::string error_box = "\r";
  const std::string save = "9\rC:\\PROJ1\rPOSF1\r\r";
  // The failed start shows the first box and the first end the second. The save succeeds and so
  // breaks the row of failed ends, which gives the next end a box again. The last end directly
  // follows a failed one and leaves without writing.
  const Outcome run = place.Run("fumo", error_box + "0\r" + error_box + save + "0\r" + error_box + "0\r");

  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_TRUE(place.Has("PROJ1/POSF1.FUM"));
  // At the start, and at each end that is not the second in a row.
  const auto boxes = std::ranges::count_if(
      run.Screens, [&](const Frame& screen) { return screen.Text().find(ErrorBox) != std::string::npos; });
  EXPECT_EQ(boxes, 3);
}

TEST(Fumo, PrintsEvenWithoutTheLastPrintJob) {
  const Workplace place;
  place.Remove("drucken.1ft");
  // The Enter after item 4 closes the error box; the print questions then follow as usual.
  const Outcome run = place.Run("fumo", Title + Sample + "4\r\rj\r\r\r\r\r\r\r\r\r");
  EXPECT_TRUE(run.Saw(ErrorBox));
  EXPECT_EQ(run.Pages().size(), 2);
}

TEST(Fumo, WhatCannotBeCalculatedLeadsBackToTheMenu) {
  const std::string change = "       System verändern !!";
  const std::string negative = "Es treten negative Lastausmitten auf !!";
  // Items 1, 2 and 4 need an earlier result. A plate of 0.07 m has no depth left, as B25 takes off
  // 0.072 m for MY. The answer 2.6 is rounded to item 3. A moment of 200 on 100 kN puts the load 2
  // m from the axis, past the edge at 1.5 m. In the last case no size is found, so the text on
  // negative eccentricities stays away although the moment is negative.
  const std::pair<std::string, std::string> cases[] = {
      {"1\r\r", ErrorBox},
      {"2\r\r", ErrorBox},
      {"4\r\r", ErrorBox},
      {"8\rc\r\r", ErrorBox},
      {"9\rnirgends\r\r", ErrorBox},
      {"5\r" + Loads("0", "0") + "\r", ErrorBox},
      {"5\r" + Loads("-100", "0") + "\r", ErrorBox},
      {"3\r" + Square3("1.5", ".07") + Loads("100", "0") + " 2\r5\r\r\r", ErrorBox},
      {"2.6\r" + Square3("1.5", ".8") + Loads("100", "-1") + "\r ", negative},
      {"3\r" + Square3("1.5", ".8") + Loads("100", "200") + "\r ", change},
      {"6\r" + JobPage("1") + Repeat("\r", 6) + Loads("400", "-10") + "\r ", change},
  };
  for (const auto& [keys, message] : cases) {
    const Outcome run = Workplace().Run("fumo", Title + keys);
    EXPECT_TRUE(run.Saw(message)) << keys;
    EXPECT_EQ(static_cast<bool>(run.Saw(negative)), message == negative) << keys;
    // The keys stop at the menu, so the final screen shows whether the program got back there.
    EXPECT_THAT(run.Screen.Row(5), HasSubstr(Menu)) << keys;
  }
}

TEST(Fumo, RefusedAnswersAreAskedAgain) {
  const std::string socket = "7\r\r\r\r\r";
  // The scripts end in a refused entry, and the Enter added in the loop closes its error. An AX of
  // 3 m would put the column axis on the plate's edge; a strip ratio of 2 is accepted in another
  // test, 2.01 is not.
  const std::pair<std::string, std::string> cases[] = {
      {"6\r\r\r0\r", "Auftrag   : <"},
      {"6\r\r\r\r-1\r", "Auftrag   : <"},
      {"3\r-3\r-4\r.4\r", "in X - Richtung"},
      {"3\r3\r3\r.4\r", "in X - Richtung"},
      {"3\r\r\r\r\r3\r-.4\r-.5\r", "in Y - Richtung"},
      {"3\r" + Square3("1.5", ".8") + "100\r0\r145\r0\r0\r0\r\r", "Auftrag   : <"},  // e = 0.52 m > LX / 6
      {Sample + "2\r5\r", "Betongüte  [ 1 / 2 / 3 / 4 ]     < 2 >"},
      {Sample + "2\r\r3\r", "Stahlgüte   [ 2 / 4 / 5 ]    < 5 > =\n"},
      {Sample + "1\r2.01\r", "Im Gurtstreifen"},
      {socket + "-.4\r-.2\r", "< -0.40> =\n"},
      {socket + "\r\r-1\r-1\r\r\r", "M st                <   -1.00> =\n"},
      {socket + "\r\r\r\r\r\r0\r", "Einspanntiefe"},
  };
  for (const auto& [keys, question] : cases) {
    const Outcome run = Workplace().Run("fumo", Title + keys + "\r");
    EXPECT_TRUE(run.Saw(InputErrorText)) << keys;
    // The question has to be open again on the last screen. A refused grade does not become the
    // new default: < 5 > is still offered after a 3.
    EXPECT_THAT(run.Screen.Text(), HasSubstr(question)) << keys;
  }
  // Here the second answer is a valid one, and the dialog moves on to the effective depths.
  const Outcome second_try = Workplace().Run("fumo", Title + Sample + "2\r\r3\r\r5\r");
  EXPECT_THAT(second_try.Screen.Text(), HasSubstr("für MX        [ m ]     :   0.540"));
  // A word is not taken as a number, so the question after it must not appear.
  const Outcome no_number = Workplace().Run("fumo", Title + "3\rzwei\r");
  EXPECT_THAT(no_number.Screen.Text(), Not(HasSubstr("Abstand")));
}

TEST(Fumo, PrintsTheLastCompleteCalculationWithItsOwnInputs) {
  // The new job, size and loads are in the record by the time the negative moment ends the
  // calculation. The printout must still show the older design with the inputs it was made from.
  const std::string unfinished =
      "6\rAnders\rF 2\r\r9\r\r" + Square3("1.5", ".8") + Loads("100", "-1") + "\r ";
  EXPECT_EQ(Workplace().Run("fumo", Title + Proposal + unfinished + Print).PrintedText(),
            Workplace().Run("fumo", Title + Proposal + Print).PrintedText());
}

TEST(Fumo, OverloadsAreShownAndPrinted) {
  // σ = 1200 / 9 + 10 against 100; τ = 1.296 MN/m², the limits for 1.5 % are 1.115 and 1.268.
  const std::string pressed = "6\r\r\r100\r9\r\r" + Square3("1.5", ".4") + Loads("1200", "0") + "\r\r ";
  // Two Enters after the loads close the two pressure errors, and one after the 1.5 % closes that
  // for the shear stress. With B35, Tau is about 1.24. At 1 % Tau 011 is 1.092, so shear steel is
  // needed; at 2 % it rises to 1.544 and none is.
  const Outcome run = Workplace().Run("fumo", Title + pressed + "2\r5\r\r 1.5\r\r\r" + Print +  //
                                                  "2\r3\r\r\r 1\r\r " + Print + "1\r2\r\r ");
  ASSERT_EQ(run.Pages().size(), 4);
  EXPECT_THAT(run.Pages()[0],
              AllOf(HasSubstr("=   143.33  >  zul. =  100.00"), HasSubstr("=   133.33  >  zul. =  130.00")));
  EXPECT_THAT(run.Pages()[1], HasSubstr("  Schubspannungswert zu groß  !!"));
  // With B35 the cone's radius is 0.57 m: 13.125 × (1200 − 136.09) / 500.
  EXPECT_THAT(run.Pages()[3], HasSubstr("Erf. Schubbewehrung  ( cm^2)    =    27.928"));
  EXPECT_TRUE(run.Saw("   Erf. Schubbwwehrung  [ cm^2 ] =    27.93"));
  EXPECT_TRUE(run.Saw("   Keine Schubbewehrung erforderlich  !"));

  // The last two Enters close the compression steel warnings for X and Y. The area then reads
  // 999.99, a value that ProposePlateBars is tested with too.
  const Outcome thin =
      Workplace().Run("fumo", Title + "3\r" + Square3("1.5", ".2") + Loads("1200", "0") + " 1\r5\r\r\r\r");
  EXPECT_THAT(thin.Screen.Text(),
              AllOf(HasSubstr("Druckbewehrung erforderlich  !!"), HasSubstr("AS - Y    =   999.99")));
}

TEST(Fumo, DesignsAndPrintsASocket) {
  const std::string socket = "7\r\rK 1\r4\r\r.4\r.2\r100\r20\r500\r30\r.6\r\r ";
  // The steel areas are 276 / (2 × 24) = 5.75 and 207.52 / 24 = 8.65 cm². The 3 then leads on to
  // the footing's dimensions, where the socket just designed has to be taken into account.
  const Outcome run = Workplace().Run("fumo", Title + socket + "1\rj\r\r\r\r\r\r\r\r3\r" + SameDimensions);

  EXPECT_TRUE(run.Saw("Wandstärke                       [ m ]     : <  0.17>"));
  ASSERT_EQ(run.Pages().size(), 1);
  // Ho = 1.2 × (120 / 0.6 + 30), Zv = Ho × 0.5 / (0.85 × 0.9 − 0.1), at 24 kN/cm².
  for (const char* line : {
           "Position  :  K 1\n",
           "Stahlgüte                  :      BSt   420 / 500\n",
           "             H o       =   276.00\n             Z v       =   207.52\n",
           "             AS h      =     5.75\n             AS v      =     8.65\n",
           "Vorschlag :  AS h =  4 φ  10 / 5 , n=2, =   6.28 cm^2\n",
           "Vorschlag :  AS v =  4 φ  12     , n=2, =   9.05 cm^2\n",
       })
    EXPECT_THAT(run.Pages()[0], HasSubstr(line));
  EXPECT_THAT(run.ScreenWith("in Y - Richtung").Text(),
              HasSubstr("Stützenbreite                    [ m ]     : <  0.70>"));
  // 0.95² × 0.65 × 25, and (2.4 × 2 − 0.95²) × 0.65 × 19.
  EXPECT_EQ(run.Screen.Row(17), "Köcher Eigenlast =  14.67  +  Erdüberdeckung =  48.13  ergibt =  62.80 kN");
}

}  // namespace
}  // namespace dravok
