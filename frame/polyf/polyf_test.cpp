/*
 * Runs the whole polygon program on typed keys, with \r for RETURN, and checks its screens,
 * printout and files. Several tests use the same angle section, others type polygons of their own.
 * The keys must follow the program's questions one by one, so a question that is added, dropped or
 * moved shifts the answers after it.
 */
#include <algorithm>

#include "platform/text_out.h"
#include "tests/jobs/frame_keys.h"

namespace dravok {
namespace {

using namespace frame_keys;

const std::string WrongInput = "Fehlerhafte Eingabe !";
const std::string PrintedAndEnded = "\r1\r\r\r\r";

TEST(Polyf, TypesSavesLoadsListsPrintsAndDrawsAnAngle) {
  Workplace place;
  const Outcome typed = place.Run("polyf", PolygonSetup + Angle + "2\r\r\r\r" + File("WINKEL"));
  // Two rectangles, 4 × 1 and 1 × 2: Iy,s = 4, Iz,s = 8.5, Iyz,s = −3, principal values 6.25 ∓ 3.75.
  const std::string values =
      "Gesamtfläche                      A     =       6.000\n"
      "Schwerpunktkoordinate             y,s   =       1.500\n"
      "                                  z,s   =       1.000\n\n"
      "Stat. Moment um die Achse         Sy    =       6.000\n"
      "                                  Sz    =       9.000\n\n"
      "Trägheitsmoment um die Achse      Iy    =      10.000\n"
      "                                  Iz    =      22.000\n"
      "Zentrifugalmoment                 Iyz   =       6.000\n\n"
      "Trägheitsmoment durch Schwerpunkt Iy,s  =       2.500\n"
      "                                  Iz,s  =       8.500\n"
      "Zentrifugalmoment                 Iyz,s =      -3.000\n\n"
      "Winkel der Hauptachsen            alpha =     -26.565\n"
      "Hauptträgheitsmoment              Iy',a =       2.500\n"
      "                                  Iz',a =      10.000\n";
  EXPECT_EQ(typed.ScreenWith("Datum     :").Row(20), "  5     1.000     3.000");
  EXPECT_TRUE(typed.Saw(values));
  // Six vertices come first, then six edges by their end nodes. The last edge goes from 6 back to
  // 1 and closes the polygon.
  EXPECT_THAT(
      place.Read("WINKEL--.SYS"),
      EndsWith(".\"\"Büro Ost\"\"Am Weg 1\"\n 6 \n 1  0  0 \n 2  4  0 \n 3  4  1 \n 4  1  1 \n 5  1  3 \n"
               " 6  0  3 \n 6 \n 1 \n 2 \n 2 \n 3 \n 3 \n 4 \n 4 \n 5 \n 5 \n 6 \n 6 \n 1 \n"));

  // The name typed in small letters must find the file saved above.
  const Outcome loaded = place.Run("polyf", PolygonSetup + File("winkel") + NoProtocol + PrintedAndEnded);
  EXPECT_EQ(loaded.ExitStatus, 0);
  EXPECT_THAT(loaded.Pages()[0],
              AllOf(HasSubstr("\nWinkel  "), HasSubstr("Z      \n  1 "), HasSubstr("3.000\nFlächenmomente"),
                    HasSubstr(values), HasSubstr("\nAm Weg 1\n")));
  EXPECT_THAT(place.PdfText(), HasSubstr("Gauss - Flessner"));
  // 78.75 pixels to the unit: the second vertex lies at (345, 315), the last at (30, 79).
  const Frame picture = loaded.ScreenWith("Weiter durch RETURN ...");
  EXPECT_EQ(Right(picture.Row(23), 1), "2");
  // DrawPolygon places the number by the start of its edge: 345 / 580 · 75 rounds to 45, and 1
  // more makes column 46.
  EXPECT_EQ(Width(picture.Row(23)), 46);
  // In the same way 30 / 580 · 75 rounds to 4, so the 6 stands in column 5.
  EXPECT_THAT(picture.Row(6), StartsWith("   ⢠6"));
}

TEST(Polyf, StartsEveryPageAtTheTopOfASheetWithoutAFormFeed) {
  std::string parabola = "\r" + PolygonHeader + "60\r\r";
  // Sixty vertices make the lists long enough for five numbered pages.
  for (int y = 0; y < 60; ++y) parabola += Format("{},{}\r", y, y * y);
  const Outcome run =
      Workplace().Run("polyf", PolygonSetup + parabola + Repeat("\r", 8) + "1\r\r" + PrintedAndEnded);
  EXPECT_THAT(run.Printed, AllOf(Not(HasSubstr("\f")), EndsWith(Repeat("\r\n", 9) + "\033@")));
  std::string numbers;
  for (const std::string& page : run.Pages()) {
    // The page number is the last character of the page's third line.
    if (Contains(page, "Seite:")) numbers += Right(Split(page, '\n')[2], 1);
  }
  EXPECT_EQ(numbers, "12345");
}

TEST(Polyf, SendsTheCodesOfTheChosenPrinter) {
  // Two of the codes hold a zero byte, at which a plain literal would end, so their lengths are
  // given.
  const std::pair<std::string, std::string> cases[] = {
      {"1", std::string("\033@\033x\0\033X\011P-", 10)},
      {"2", std::string("\033@\033x\0\033l\007-", 9)},
      {"3", "        -"},
  };
  for (const auto& [printer, start] : cases) {
    const Outcome run = Workplace().Run("polyf", "2\r" + printer + "\r\r\r" + Angle + "1\r");
    EXPECT_THAT(run.Printed, StartsWith(start));
    EXPECT_EQ(Contains(run.Printed, "\033"), printer != "3");
  }
}

TEST(Polyf, ListsTheValuesOfTheVerticesShown) {
  // These vertices run in the opposite sense to those of the angle, so the area comes out as −0.5.
  // The 6 of the angle typed before must not show up again.
  const std::string triangle = "\r" + PolygonHeader + "3\r\r0,0\r0,1\r1,0\r\r\r";
  const Outcome run =
      Workplace().Run("polyf", PolygonSetup + Angle + NoProtocol + "\r\r\r2\r\r" + triangle + "2\r\r");
  EXPECT_EQ(run.Screen.Row(3), "Gesamtfläche                      A     =      -0.500");
}

TEST(Polyf, RefusesWhatIsNoPolygon) {
  Workplace place;
  WriteBeam(place);
  // Three vertices with z = 0 enclose no area. Later keys move the third from (2, 0) to (2, 2),
  // which makes a triangle of 1 · 2 / 2 = 1, the area expected at the end.
  const std::string straight = "3\r1\r0\r1\r2\r";
  const Outcome run = place.Run("polyf", PolygonSetup + File("BALKEN") + "\r\r" + PolygonHeader + "2\r\r" +
                                             straight + "4,1\r\r\r\r3\r2,2\r\r1\r1,4\r\r2,1\r\r2\r\r");
  for (const char* refused : {"BALKEN--.SYS ist", "Knotenzahl N= 2", "Querschnitts ist 0", "  1 :  1,4"}) {
    const auto shows_refusal = [&](const Frame& screen) {
      // Both must stand on the same screen, since a refused answer is wiped only after the message
      // has been answered.
      return Contains(screen.Text(), refused) && Contains(screen.Row(20), WrongInput);
    };
    EXPECT_TRUE(std::ranges::any_of(run.Screens, shows_refusal)) << refused;
  }
  EXPECT_EQ(run.Screen.Row(3), "Gesamtfläche                      A     =       1.000");
}

}  // namespace
}  // namespace dravok
