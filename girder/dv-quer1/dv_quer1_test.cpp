/*
 * Tests DV-QUER1 mostly from the outside: each run gets its keystrokes as one string, and the
 * checks read the screen, the printed pages or the files left in the workplace. Only the averaging
 * of the girder weight is called directly. The key strings must follow the order of the dialogs
 * exactly, so a new or moved question means changing them here.
 */
#include "girder/dv-quer1/own_weight.h"
#include "tests/harness/workplace.h"
#include "tests/jobs/girder_keys.h"

namespace dravok::girder::quer1 {
namespace {

using namespace typed;

const std::string Plain30By60 = Rectangle(30, 60) + "n";

// Two sections at 4 m form a step of zero length that must add nothing. The weights per metre are
// 4, 6, 5 and 5, so the stretches weigh 5 * 4 and 5 * 6, together 50 over 10 m.
TEST(OwnWeight, WeightsTheMeansBySegmentLength) {
  const auto section = [](float position, float depth, float iys) {
    return SectionRecord{position, {.Dimensions = {.Depth = depth}, .Iys = iys, .Izs = iys / 10}, depth / 20};
  };
  const GirderWeightRecord weight =
      GirderWeight({GirderType::FreeForm,
                    {section(0, 80, 1), section(4, 120, 3), section(4, 100, 2), section(10, 100, 2)}},
                   10);
  EXPECT_FLOAT_EQ(weight.Weight, 5 * 4 + 5 * 6);
  EXPECT_FLOAT_EQ(weight.MeanIys, 2);
  EXPECT_FLOAT_EQ(weight.MeanIzs, 0.2f);
  EXPECT_FLOAT_EQ(weight.MeanDepth, 100);
  EXPECT_FLOAT_EQ(weight.EquivalentWidth, 20);
}

// Covers 0, a negative value and a span too large for a float, then types and section counts
// outside their range or not whole. 32 sections must lie above the limit.
TEST(DvQuer1, RefusesImpossibleSpansTypesAndCounts) {
  const std::string type_page = AnyKey + Span10;
  for (const std::string& keys :
       {AnyKey + "0\r", AnyKey + "\r-1\r", AnyKey + "3E38\r3E38\r", type_page + "0\r", type_page + "5\r",
        type_page + "1.5\r", type_page + "4\r1\r", type_page + "4\r32\r", type_page + "4\r2.5\r"}) {
    EXPECT_EQ(Workplace().Run("dv-quer1", keys).Screen.Row(23), InputErrorText) << keys;
  }
}

// The effective span is 7.4 m, so 7.41 is refused. The third section is first put at 6 and then
// corrected: 2.9 is refused but 3 is accepted, since the limit is the second section's position
// and not the rejected 6. Sections at the same place give loads of width 0.
TEST(DvQuer1, APositionMayBeCorrectedDownToTheSectionBefore) {
  const Workplace place;
  const std::string refused = "\r";
  const std::string second = "7.41\r" + refused + "3\r" + Confirm;
  const std::string third = "6\r1\r2.9\r" + refused + "3\r" + Confirm;
  const std::string at_the_end = "7.4\r" + Confirm;
  place.Run("dv-quer1", AnyKey + "7.2\r.3\r\r4\r5\r\r" + NoPrint + AnyKey + Plain30By60 + second +
                            Plain30By60 + third + Plain30By60 + at_the_end + Plain30By60 + AnyKey +
                            Plain30By60);
  EXPECT_EQ(
      place.Read("eg-last.1ft"),
      " 4    4.50   1.50   3.00\n 4    4.50   3.00   0.00\n 4    4.50   5.20   4.40\n 4    4.50   7.40   0.00\n");
}

// The second run ends after the first of two sections and must leave the files of the first run as
// they were. With the second section added all three change: 4.5 kN/m over 10 m gives the 45.
TEST(DvQuer1, ReplacesTheFilesOnlyWithAWholeGirder) {
  const Workplace place;
  const auto files = [&] {
    return std::vector{place.Read("quer1.1ft"), place.Read("eg-last.1ft"), place.Read("egbinder.1ft")};
  };
  place.Run("dv-quer1", ParallelGirder(20, 80));
  const std::vector<std::string> before = files();
  const std::string first_of_two = AnyKey + Span10 + "2\r\r" + Print + AnyKey + Plain30By60 + AnyKey;
  place.Run("dv-quer1", first_of_two);
  EXPECT_EQ(files(), before);

  EXPECT_TRUE(place.Run("dv-quer1", first_of_two + Plain30By60).Saw("Gewünschtes Symbol"));
  EXPECT_THAT(files(), ElementsAre(StartsWith(" 2 \n 2 \n"), StartsWith(" 5 "), StartsWith(" 45 \n")));
}

// A page's section numbers, T for a table of values and G for the girder's weight.
std::string Contents(const std::string& page) {
  std::string contents;
  for (const std::string& line : Split(page, '\n')) {
    // Character 16 is the first digit of the number, so this serves sections 1 to 9 only.
    if (line.starts_with("Querschnitt Nr.")) contents += line[16];
    if (line.starts_with("Flächenmomente")) contents += 'T';
    if (line.starts_with("BinderEigengewicht")) contents += 'G';
  }
  return contents;
}

// A table of values ends its page unless the girder's weight follows, as in "12TG|". After a
// fourth section the page is already full, so its table stands alone, as in "1234|T|5G|".
TEST(DvQuer1, BreaksItsPagesAfterFourSectionsOrATable) {
  const std::pair<std::string, std::string> cases[] = {{"nnnnnn", "1234|56G|"},
                                                       {"nnnn", "1234G|"},
                                                       {"njn", "12T|3G|"},
                                                       {"nnnjn", "1234|T|5G|"},
                                                       {"nj", "12TG|"}};
  for (const auto& [tables, pages] : cases) {
    std::string keys = AnyKey + Span10 + "4\r" + std::to_string(tables.size()) + "\r\r" + Print;
    for (size_t i = 0; i < tables.size(); ++i) {
      // The first and last sections have fixed places and wait only for a key; inner ones need a
      // position, here i metres, and its confirmation.
      keys += i == 0 || i + 1 == tables.size() ? AnyKey : std::to_string(i) + "\r" + Confirm;
      keys += Rectangle(30, 60) + (tables[i] == 'j' ? "j" + AnyKey : "n");
    }
    std::string printed;
    for (const std::string& page : Workplace().Run("dv-quer1", keys + "0\r\r").Pages())
      printed += Contents(page) + '|';
    EXPECT_EQ(printed, pages);
  }
}

// The first section of a double-pitch girder also checks the shorter printed form of its place
// name.
TEST(DvQuer1, PrintsTheFlanges) {
  const Outcome run =
      Workplace().Run("dv-quer1", AnyKey + Span10 + "3\r\r" + Print + AnyKey + Repeat("\r", 8) + "nnn");
  EXPECT_THAT(run.PrintedText(),
              HasSubstr("Querschnitt Nr. 1  Trägeranfang = -ende: Abschnittslänge =  0.00 m\n"
                        "-----------------\n"
                        "B  oben  =  50.00 cm   H  oben  =  15.00 cm   HV oben  =   5.00 cm\n"
                        "B Steg   =  20.00 cm\n"
                        "B  unten =  30.00 cm   H  unten =  15.00 cm   HV unten =   5.00 cm\n"));
}

}  // namespace
}  // namespace dravok::girder::quer1
