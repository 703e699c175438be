/*
 * Checks name matching, text conversion and records against exact bytes, values and error kinds.
 * The file tests work on real files in a Workplace, the record tests on strings in memory.
 */
#include "platform/files.h"

#include "platform/record.h"
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

TEST(Files, NamesAreThoseOfThePc) {
  const Workplace place;
  const std::filesystem::path before = std::filesystem::current_path();
  // Drive paths lead to the working directory, so the test moves there and returns at the end.
  std::filesystem::current_path(place.Path());
  place.Write("Proj1/brücke.fum", "alt\n");

  WriteTextFile("C:\\PROJ1\\BRÜCKE.FUM", "φ°\n");
  WriteTextFile("a:proj1/Neu.FUM", "");
  // The existing file keeps its spelling, the new one gets the caller's; 'N' sorts before 'b' by
  // byte value.
  EXPECT_THAT(ListFiles("c:\\proj1\\*.fum"), ElementsAre("Neu.FUM", "brücke.fum"));
  EXPECT_EQ(place.ReadBytes("Proj1/brücke.fum"), "\xED\xF8\r\n");
  EXPECT_TRUE(ListFiles("c:*.fum").empty());
  EXPECT_THROW(ListFiles("c:\\fehlt\\*.fum"), RuntimeError);
  EXPECT_THROW(WriteTextFile("c:\\fehlt\\a", ""), RuntimeError);
  std::filesystem::current_path(before);
}

TEST(Files, ReadersTakeWhatEditorsWrite) {
  const Workplace place;
  // \x81 is ü in code page 437, and what follows \x1A is dropped.
  for (const char* bytes : {"B\x81ro\r\n\x1Arest", "Büro\n",
                            "\xEF\xBB\xBF"
                            "Büro\r\n"}) {
    place.WriteBytes("text", bytes);
    EXPECT_EQ(place.Read("text"), "Büro\n");
  }
}

TEST(Record, ReadsItemsAndSkipsFailures) {
  std::vector<Fault> faults;
  RecordReader in(" 1 -2D1,3\n\n 4 ---\n a, b \n\"x \"\"y,\"\nzwölf\n2.5\n", "a.dat",
                  [&](const RuntimeError& error) { faults.push_back(error.Kind()); });
  float a = 0, b = 0, kept = 7;
  int c = 0, d = 0;
  std::string rule, bare, first, second;
  in.Read(a, b, c, d, rule, bare);
  in.ReadQuoted(first);
  in.ReadQuoted(second);
  // "zwölf" is no number, 2.5 is no int and then the text ends: three faults, and kept stays 7 and
  // c stays 3.
  in.Read(kept, c, kept);
  EXPECT_EQ(std::tuple(a, b, c, d, kept), std::tuple(1, -20, 3, 4, 7));
  EXPECT_EQ(std::tuple(rule, bare, first, second), std::tuple("---", "a, b", "x ", "y,"));
  EXPECT_THAT(faults, ElementsAre(Fault::DamagedFile, Fault::DamagedFile, Fault::PastEndOfFile));
}

TEST(Record, KeepsWideNumbersApart) {
  RecordWriter out;
  // The first number fills its seven places and the second overruns them, yet a blank still parts
  // them.
  out.Line("{}####.##~####.##", 2, 1234.5f, -12345.0f);
  EXPECT_EQ(out.Text(), " 2 1234.50 -12345.00\n");
}

}  // namespace
}  // namespace dravok
