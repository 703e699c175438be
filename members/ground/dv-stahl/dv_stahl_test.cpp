/*
 * Runs the dv-stahl program on typed keys and checks its screens, the bytes it prints and the
 * files it leaves. The constants and helpers at the top supply pieces of input, which the tests
 * join into one string of keys. A "\r" is Return, and a blank mostly serves as the key at a wait.
 * The keys must match the program's questions one for one, because a missing or extra key shifts
 * every answer after it. Each run has a Workplace of its own, except where a test reads back what
 * an earlier run saved.
 */
#include <algorithm>

#include "platform/text_out.h"
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

const std::string Title = " ";
// Choice 6 and four header texts. The steel grade is not among them, yet a saved list holds "BSt
// IV ".
const std::string NewList = "6\r4711\rHalle Nord\rMeier\rB-12\r";
// The first Return stands in place of a position number and ends the input. The second declines
// the correction that a 1 would start.
const std::string EndOfNewList = "\r\r";
// The drive, the name without its extension, and a closing Return.
const std::string FileDialog = "c\rPOS1\r\r";
const std::string Print = "4\rj\r\r\r\r\r";
const std::string Show = "3\r  ";

// The rest is count, diameter and length without a final Return. Of the two added here, the first
// ends the length and the second declines a correction of the row.
std::string Typed(const std::string& number, const std::string& rest = "10\r8\r2") {
  return number + '\r' + rest + "\r\r";
}

// The callback gives the three quoted texts that follow the number. For a count of 0 or -1 the
// loop adds no position, and the file ends after the count.
std::string ListFile(int count, const std::function<std::string(int)>& texts_after_number) {
  std::string text = Format("\"A\"\n\"B\"\n\"C\"\n\"BSt IV \"\n\"P1\"\n{}\n", count);
  for (int i = 1; i <= count; ++i) text += '"' + std::to_string(i) + '"' + texts_after_number(i) + '\n';
  return text;
}

std::string ListFile(int count) {
  return ListFile(count, [](int) { return R"("10""8""2.00")"; });
}

// Up to the question for new positions.
std::string Load(int count) {
  // One key for each screen: the full ones with nine rows, a partly filled one and the totals. 4
  // positions need 2 keys, 11 need 3. 9 need only 2, because the totals then share the screen
  // opened after the ninth row.
  const int screens = count / 9 + (count % 9 == 0 ? 1 : 2);
  return "7\r" + FileDialog + "\r" + Repeat(" ", screens) + "\r";
}

// Typed header texts are saved filled up to 55 characters, which is HeaderTextWidth.
std::string PaddedAndQuoted(const std::string& text) {
  return '"' + Fit(text, 55) + "\"\n";
}

TEST(DvStahl, AListIsTypedSavedLoadedExtendedAndPutOutThreeWays) {
  const Workplace place;
  // Position 2b is typed with 3 bars, then its field 2 is corrected to 1.
  const std::string count_corrected_in_its_row = "2b\r3\r8\r.5\r2\r1\r\r";
  // The 1 starts a correction of the list: position 10, field 4, new length 6.125.
  const std::string length_of_10_corrected = "1\r10\r4\r6.125\r\r\r  \r";
  const Outcome first =
      place.Run("dv-stahl", Title + NewList + Typed("10", "4\r16\r5") + Typed("2", "20\r8\r3.") +
                                count_corrected_in_its_row + Typed("2a", "12\r16\r2.5") + "\r" +
                                length_of_10_corrected + "1\r  " + FileDialog + "9\r");
  EXPECT_EQ(first.ExitStatus, 0);
  // The input screen shows the length as 0.500, while the file below holds the typed .5 completed
  // to ".50".
  EXPECT_EQ(first.ScreenWith("Eingabe der Stahlpositionen").Row(12), "    2b          1       8       0.500");
  // Typed in the order 10, 2, 2b, 2a and saved sorted. The count is the one value without quotes.
  EXPECT_EQ(place.Read("POS1.lis"), PaddedAndQuoted("4711") + PaddedAndQuoted("Halle Nord") +
                                        PaddedAndQuoted("Meier") + "\"BSt IV \"\n" + PaddedAndQuoted("B-12") +
                                        " 4 \n" + R"("2""20""8""3.00"
"2a""12""16""2.50"
"2b""1""8"".50"
"10""4""16""6.125"
)");

  // Gives the loaded list the plan number B-13 and a fifth position, which must sort between 2b
  // and 10.
  const std::string extend = "8\rB-13\r  \r1\r" + Typed("3", "7\r6\r1.2") + "\r\r";
  const Outcome second = place.Run("dv-stahl", Title + Load(4) + "\r" + extend + Show + Print + "5\r 9\r");
  EXPECT_EQ(second.ExitStatus, 0);
  EXPECT_TRUE(second.Saw("POS1.lis"));
  const std::string rows =
      "      2        20        8         3.00           60.00\n"
      "      2a       12       16         2.50           30.00\n"
      "      2b        1        8          .50             .50\n"
      "      3         7        6         1.20            8.40\n"
      "     10         4       16        6.125           24.50\n";
  // Positions 2 and 2b share a class: 60.00 + .50 = 60.50 m. So do 2a and 10: 30.00 + 24.50 =
  // 54.50 m, which at 1.58 kg/m weigh 86.11 kg.
  const std::string classes =
      "    6        0.222           8.40              1.86\n"
      "    8        0.395          60.50             23.90\n"
      "   16        1.58           54.50             86.11\n";
  // 1.8648 + 23.8975 + 86.11
  const std::string total = "G E S A M T G E W I C H T                    111.87  kg   ";
  const std::string double_rule = Repeat("=", 66) + '\n';

  EXPECT_THAT(second.ScreenWith("Schnittlänge").Text(),
              AllOf(HasSubstr("zu  Plan Nr.: B-13                  Seite 1"), HasSubstr(rows)));
  EXPECT_TRUE(second.Saw(classes + total + "BSt IV"));
  // The NUL is appended as a character of its own, because inside the literal it would end the
  // text when that is turned into a string.
  EXPECT_THAT(second.Printed,
              EndsWith(PrinterBytes(
                  "Bauvorhaben    :  " + Fit("Halle Nord", 50) + "\nBauherr        :  " + Fit("Meier", 50) +
                  "\n\n\033G\nS T A H L L I S T E  zu  Plan Nr.: \033W\1B-13      \033W" + '\0' +
                  "  Seite 1 \n\033H" + double_rule + "\n\n" +
                  "     Pos.     Stück      φ      Schnittlänge   Gesamtlänge\n"
                  "                      ( mm )        ( M )         ( M )\n" +
                  Repeat("-", 60) + '\n' + rows + "\n\nG E S A M T M E N G E\n\n" +
                  "    φ      Einh. Gew.       Länge            Gewicht\n"
                  "  (mm)       (kg/M)          (M)              (kg) \n" +
                  Repeat("-", 53) + '\n' + classes + total + "BSt IV \n\033H" + double_rule + "\f\033@")));
  // Rows, classes and total are the same as in print; units, rules and the missing steel grade are
  // the CAD text's own.
  EXPECT_EQ(place.Read("stahl.cad"), "\n<Dravok>        S  T  A  H  L  L  I  S  T  E \n" + double_rule +
                                         "     Pos.     Stück      φ      Schnittlänge     Gesamtlänge\n"
                                         "                      [ mm ]        [ M ]         [ M ]\n" +
                                         Repeat("-", 68) + '\n' + rows + "G E S A M T M E N G E\n" +
                                         "    φ      Einh. Gew.       Länge            Gewicht\n"
                                         "  [mm]       [kg/M]          [M]              [kg] \n" +
                                         Repeat("-", 61) + '\n' + classes + Repeat("-", 61) + '\n' + total +
                                         '\n' + double_rule);
}

TEST(DvStahl, AFullListPrintsToTheLastDigitAndTakesNoMore) {
  const Workplace place;
  place.Write("POS1.lis",
              ListFile(1000, [](int i) { return '"' + std::to_string(i % 10 + 11) + R"(""28""7.77")"; }));
  // After loading, 1 asks for a further position. Number 1001 must be refused, as the list is
  // already at MostPositions.
  const Outcome run = place.Run("dv-stahl", Title + Load(1000) + "1\r1001\r\r\r" + Print + "9\r");
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_TRUE(run.Saw(InputErrorText));

  const std::vector<std::string> pages = run.Pages();
  // 23 sheets of 43 rows hold 989 positions. The last 11 go on sheet 24, where the totals still
  // fit below them.
  ASSERT_EQ(pages.size(), 24);
  // Position 43 has 3 + 11 = 14 bars, and 14 times 7.77 m is 108.78 m. The next sheet must go on
  // with 44 directly below its rule.
  EXPECT_THAT(pages[0], EndsWith("     43        14       28         7.77          108.78\n"));
  EXPECT_THAT(pages[1], HasSubstr("---\n     44 "));
  // 15 500 bars of 7.77 m at 4.83 kg/m
  EXPECT_THAT(pages[23], AllOf(HasSubstr("Seite 24 "), HasSubstr("---\n    990 "),
                               HasSubstr("      120435.00         581701.05\n"),
                               HasSubstr("G E W I C H T                 581701.05  kg")));
}

TEST(DvStahl, TotalsGetASheetOfTheirOwnBelowALongPage) {
  // 25 rows are the most that leave room for the totals. 26 and 42 need a second sheet for them,
  // and 43 fill the first exactly, so that the second is already open.
  for (const auto& [count, sheets] : {std::pair{25, 1U}, {26, 2U}, {42, 2U}, {43, 2U}}) {
    const Workplace place;
    place.Write("POS1.lis", ListFile(count));
    const std::vector<std::string> pages = place.Run("dv-stahl", Title + Load(count) + "\r" + Print).Pages();
    ASSERT_EQ(pages.size(), sheets) << count;
    EXPECT_THAT(pages.front(), HasSubstr(Format("#######        10", count)));
    EXPECT_THAT(pages.back(), HasSubstr("G E S A M T M E N G E"));
  }
}

// Eleven classes make the longest block of totals there can be, and its last line must not fall
// under the key prompt.
TEST(DvStahl, TheTotalWeightStaysInSightWithAllDiameters) {
  const Workplace place;
  const char* const diameters[] = {"6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28"};
  place.Write("POS1.lis", ListFile(11, [&](int i) { return Format(R"("100""{}""10")", diameters[i - 1]); }));
  const Frame totals = place.Run("dv-stahl", Title + Load(11)).ScreenWith("G E S A M T M E N G E");
  // Each diameter has 100 bars of 10 m, so 1000 m. The unit weights add up to 21.042 kg/m, which
  // gives 21042.00 kg.
  EXPECT_EQ(totals.Row(21), "G E S A M T G E W I C H T                  21042.00  kg   BSt IV");
}

TEST(DvStahl, ALoadThatFailsIsReportedOnceAndChangesNothing) {
  // A missing file, an empty one, one that breaks off in the length of its second position, and
  // counts just outside 0 to 1000.
  const std::optional<std::string> files[] = {
      std::nullopt, "", ListFile(3).substr(0, 60), ListFile(-1), ListFile(1001),
  };
  for (const std::optional<std::string>& file : files) {
    const Workplace place;
    if (file) place.Write("POS1.lis", *file);
    const Outcome run = place.Run(
        "dv-stahl", Title + NewList + Typed("77") + EndOfNewList + "7\r" + FileDialog + "\r" + "3\r");
    // A short file once gave a report for each line that was missing.
    const auto reports = std::ranges::count_if(
        run.Screens, [](const Frame& screen) { return Contains(screen.Row(23), ErrorReportText); });
    EXPECT_EQ(reports, 1);
    // The typed list with its single position 77 must still be there, with no row from the file,
    // not even from the one whose first position is whole.
    EXPECT_EQ(run.Screen.Row(4), "Bauvorhaben    :  Halle Nord");
    EXPECT_EQ(run.Screen.Row(14), "     77        10        8         2.00           20.00");
    EXPECT_EQ(run.Screen.Row(15), "");
  }
}

TEST(DvStahl, AFailedWriteIsReportedAndTheListIsKept) {
  const Workplace place;
  place.Block("stahl.cad");
  // The first save goes to a directory that does not exist. The second gives only the drive, and
  // Return alone then keeps the name POS1.
  const std::string save_to_no_directory = "1\r  C:\\FEHLT\rPOS1\r\r\r";
  const Outcome run = place.Run("dv-stahl", Title + NewList + Typed("1") + EndOfNewList + "5\r \r" +
                                                save_to_no_directory + "1\r  c\r\r\r9\r");
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_THAT(run.ScreenWith("stahl.cad").Text(), HasSubstr(ErrorReportText));
  EXPECT_THAT(run.ScreenWith(ErrorReportText).Text(), HasSubstr("C:\\FEHLT\\POS1.lis"));
  // The list outlasted both failures, since the last save still writes its position.
  EXPECT_THAT(place.Read("POS1.lis"), EndsWith("\"1\"\"10\"\"8\"\"2.00\"\n"));
}

TEST(DvStahl, AListIsNotSavedWithoutAName) {
  const Workplace place;
  // No name has been given yet: Return alone and blanks are refused, each with its Return.
  const std::string save =
      "1\r  c\r"
      "\r\r"
      "   \r\r"
      "POS1\r\r";
  const Outcome run = place.Run("dv-stahl", Title + NewList + Typed("1") + EndOfNewList + save + "9\r");
  EXPECT_EQ(run.ExitStatus, 0);
  const auto refusals = std::ranges::count_if(
      run.Screens, [](const Frame& screen) { return Contains(screen.Row(23), InputErrorText); });
  EXPECT_EQ(refusals, 2);
  // An empty name joined to the extension would give a file called ".lis".
  for (const auto& entry : std::filesystem::directory_iterator(place.Path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << entry.path();
  }
  EXPECT_THAT(place.Read("POS1.lis"), EndsWith("\"1\"\"10\"\"8\"\"2.00\"\n"));
}

TEST(DvStahl, SumsFollowACorrectionThatEndsAtAnUnknownPosition) {
  // Position 1 gets -5 in field 2, its bar count; then 99 is asked for, which is not in the list.
  const std::string correction = "2\r1\r2\r-5\r99\r\r";
  const Outcome run =
      Workplace().Run("dv-stahl", Title + NewList + Typed("1") + EndOfNewList + correction + "2.6\r ");
  EXPECT_TRUE(run.Saw("Die Position gibt es nicht !"));
  EXPECT_TRUE(run.Saw("      1        -5        8         2.00          -10.00"));
  // -5 bars of 2.00 m are -10 m, at 0.395 kg/m -3.95 kg. A negative length keeps its class, so the
  // total shows it.
  EXPECT_TRUE(run.Saw("G E S A M T G E W I C H T                     -3.95  kg"));
}

TEST(DvStahl, AnExtensionStartsOnTheRowOfTheNewPosition) {
  struct Case {
    int Stored;
    int Added;
    int Row;
  };
  // The input screen has ten rows from row 11 on, so the row is 11 plus the remainder of stored
  // and added by ten: 9 gives 20, 10 starts again at 11, and 25 gives 16.
  for (const auto& [stored, added, row] : {Case{0, 0, 11}, {3, 0, 14}, {9, 0, 20}, {9, 1, 11}, {24, 1, 16}}) {
    const Workplace place;
    place.Write("POS1.lis", ListFile(stored));
    const Frame screen =
        place.Run("dv-stahl", Title + Load(stored) + "1\r" + Repeat(Typed("50"), added)).Screen;
    EXPECT_EQ(screen.Row(1), "Eingabe der Stahlpositionen  (Ende: Pos.=RET)");
    EXPECT_EQ(screen.CursorRow, row) << stored;
    EXPECT_EQ(screen.Row(19), "");
  }
}

TEST(DvStahl, RefusedTextsAreAskedAgain) {
  // The first Return ends the text before it, or is itself the empty text. The second answers the
  // error, and then 1 is accepted.
  const std::string refused_then_1 = "\r\r1\r";
  // A quote in a header text, a quote in a position number, the unlisted diameter 15, and an empty
  // number in a correction of position 5.
  const std::string cases[] = {
      "6\r5\" Rohr\r\r\r\r\r\r" + Typed("1") + EndOfNewList,
      NewList + "a\"b" + refused_then_1 + "10\r8\r2\r\r" + EndOfNewList,
      NewList + "1\r10\r15\r\r8\r2\r\r" + EndOfNewList,
      NewList + Typed("5") + "\r1\r5\r1\r" + refused_then_1 + "\r\r  \r",
  };
  for (const std::string& keys : cases) {
    const Outcome run = Workplace().Run("dv-stahl", Title + keys + "3\r");
    EXPECT_TRUE(run.Saw(InputErrorText));
    // Every case must end with the same single position, however the refusal came about.
    EXPECT_EQ(run.Screen.Row(14), "      1        10        8         2.00           20.00")
        << testing::PrintToString(keys);
  }
}

TEST(DvStahl, AWithdrawnDiameterIsTakenWithAWarning) {
  // 18 is typed first, then field 3 is corrected to 22, so the warning is tested in both places.
  // It takes no key of its own: the length follows 18 directly.
  const Outcome run =
      Workplace().Run("dv-stahl", Title + NewList + "1\r10\r18\r2\r3\r22\r\r" + EndOfNewList + Show);
  EXPECT_EQ(run.ScreenWith("φ 18").Row(23), "φ 18 sind nicht mehr zulässig !");
  EXPECT_TRUE(run.Saw("φ 22 sind nicht mehr zulässig !"));
  // 10 bars of 2 m at 2.98 kg/m weigh 59.60 kg, so a withdrawn diameter is still summed in its own
  // class.
  EXPECT_TRUE(run.Saw("   22        2.98           20.00             59.60"));
}

}  // namespace
}  // namespace dravok
