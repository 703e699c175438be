// Girders from the sub-menu through sections and forces to their design.
#include "tests/harness/workplace.h"
#include "tests/jobs/girder_keys.h"

namespace dravok::girder {
namespace {

using namespace typed;

// 30 by 60 cm over 10 m, B25 and BSt 420, under 4.5 + 11.5 kN/m: M = 200 kNm, Q = 80 kN.
class WholeJob : public testing::Test {
 protected:
  // Must stand before Run: members are initialised in the order declared, and Run uses Place.
  // GoogleTest builds a new fixture for each test, so the whole job is run anew for each.
  Workplace Place;
  // One key string passes through all the programs, since each hands over to the next: 2 for the
  // sections, 3 for the forces and 5 for the design, each chosen in the sub-menu, then E to end. A
  // prompt added anywhere shifts the answers behind it.
  Outcome Run =
      Place.Run("dv-1ft-m", "2" + AnyKey + Span10 + "1\r" + Confirm + Print + AnyKey + Rectangle(30, 60) +
                                "n6\r" + Confirm + "3" + Supports(0, 0) + Confirm + UniformLoad("11.5") +
                                EndOfLoads + AnyKey + AnyKey + Print + "5" + DesignStart() + AnyKey +
                                "02\r01\r" + Print + AnyKey + "j\r20\r15\r" + Confirm + "\r" + Confirm + "E");

  // Printed holds raw printer bytes, so the expected text is converted first; the escape codes in
  // it are compared too.
  void ExpectPrinted(const std::string& text) const {
    EXPECT_THAT(Run.Printed, HasSubstr(PrinterBytes(text)));
  }
};

TEST_F(WholeJob, LeavesTheChainsFiles) {
  EXPECT_EQ(Run.ExitStatus, 0);
  EXPECT_FALSE(Run.Saw("A C H T U N G"));
  EXPECT_EQ(Place.Read("traegerl.1ft"), " 9.9 \n .15 \n 10 \n");
  EXPECT_EQ(Place.Read("quer2.1ft"), " 0 \n 0 \n 0 \n 30 \n 0 \n 0 \n 0 \n 60 \n 6 \n");
  // The opening ends with weight and area: 0.30 · 0.60 = 0.18 m², and 25 · 0.18 = 4.5 kN/m.
  EXPECT_THAT(Place.Read("quer1.1ft"),
              StartsWith(" 1 \n 1 \n 1 ---------------------\n 10 \n 0 \n 0 \n 0 \n 30 \n"
                         " 0 \n 0 \n 0 \n 60 \n 4.5 \n .18 \n"));
  EXPECT_EQ(Place.Read("eg-last.1ft"), " 2    4.50   0.00   0.00\n");
  EXPECT_THAT(Place.Read("egbinder.1ft"), AllOf(StartsWith(" 45 \n"), EndsWith(" 60 \n 30 \n 10 \n 4.5 \n")));
  EXPECT_EQ(Place.Read("schnitt2.1ft"), " 25 \n 420 \n 500 \n 170 \n 0 \n");

  const std::string summary =
      "     0.0000\n    80.0000\n     0.0000\n    80.0000\n   200.0000\n     5.0000\n";
  // After the summary comes one row for each station with x, M and Q. Under 16 kN/m, x = 1 gives M
  // = 80 · 1 - 16 · 1² / 2 = 72 and Q = 80 - 16 = 64.
  EXPECT_THAT(Place.Read("schnitgr.1ft"),
              AllOf(StartsWith(summary + "          0.0000         0.0000        80.0000\n"
                                         "          1.0000        72.0000        64.0000\n"),
                    EndsWith("\n         10.0000         0.0000       -80.0000\n")));
  // The same diagrams by columns: the count 11, then all x, all M and all Q. The HasSubstr ties
  // the last x to the first M.
  EXPECT_THAT(Place.Read("dc2-sch.1ft"),
              AllOf(StartsWith(summary + " 11 \n          0.0000\n          1.0000\n"),
                    HasSubstr("\n         10.0000\n         0.0000\n        72.0000\n"),
                    EndsWith("\n       -64.0000\n       -80.0000\n")));
  // The inner block is point 3, at 2 m, where M = 80 · 2 - 16 · 2² / 2 = 128 kNm needs 10.6 cm²:
  // two bars of 25 mm give 9.8, so three are stored.
  EXPECT_THAT(
      Place.Read("dc2-zwp.1ft"),
      AllOf(
          StartsWith(" 11 \n 1 \n"),
          HasSubstr(
              "\n 3 \n   0\n  30\n  60\n  55\n  1.7\n  6\n 25\n   1.3\n  1\n 14\n  10.6\n  3\n 25\n 4 \n")));
}

TEST_F(WholeJob, PrintsSectionsAndForces) {
  // The moments of inertia are 0.30 · 0.60³ / 12 = 0.0054 m⁴ and 0.60 · 0.30³ / 12 = 0.00135 m⁴.
  // The total weight is 4.5 · 10 · 1.04 = 46.8 kN.
  ExpectPrinted(
      "\033G\n"
      "Querschnittsermittlung                Trägerlänge  10.00 m\n"
      "----------------------           #═══════════════════════════════#\n\n"
      "Paralleler Binder  mit 1 Querschnitt(en)\n\033H\033G\n"
      "Querschnitt Nr. 1  Konstanter Querschnitt: Abschnittslänge = 10.00 m\n"
      "\033H-----------------\n"
      "B Steg   =  30.00 cm\n"
      "H        =  60.00 cm   Eg       =   4.50 KN/m\n"
      "Fläche   = 0.1800 m2   Iy,s     =0.00540 m4   Iz,s     =0.00135 m4\n\033G\n"
      "BinderEigengewicht      =  46.80 KN\n"
      "-----------------------------------\n\033H\n\033G\n"
      "          ╔══════╗                      Rechteck\n" +
      Repeat("          ║      ║\n", 5) + "          ╚══════╝\n\033H\f");
  ExpectPrinted(
      "Auflagerbedingungen   Auflager links  gelenkig\n"
      "                      Auflager rechts gelenkig\n\n"
      "Trägerlänge  10.00 m\n\n\n"
      "Belastung :             <KN, m>\033H" +
      Repeat("-", 59) +
      "\nGleichlast    Q = 4.5 \n"
      "Gleichlast    Q = 11.5 \n\033G\n"
      "         Stelle      Moment      Querkraft\n\033H" +
      Repeat("-", 59) + "\n          0.00         0.00        80.00\n");
  ExpectPrinted(
      "         10.00         0.00       -80.00\n\033G\n"
      "Auflager A :  M =     0.00 KNm  Q =    80.00 KN\n"
      "Auflager B :  M =     0.00 KNm  Q =    80.00 KN\n\n"
      "Max.Feld-Moment =   200.00 KNm  bei     5.00 m\n\033H\n\f");
}

TEST_F(WholeJob, PrintsTheDesign) {
  ExpectPrinted("Paralleler Binder\n\n\n\nM A X.  F E L D M O M E N T  bei  5.00 m\n\033H");
  ExpectPrinted(
      "Zugzone   : erf. AS 2 =  17.5 cm2  gew.:  4 Eisen φ 25 = 19.6 cm2\n\n\033H\n\n\033G\n"
      "M A X.  Q U E R K R A F T  bei Auflager B\n");
  // τ0 = 800 / (30 · 46.75) = 0.570; as = 175 · 0.4 · τ0 · 30 / 420 = 2.85; φ6 stand 19.8 cm apart.
  ExpectPrinted(
      "Ergebnis   :  Bügel φ 6 mm ,  e =  19 cm\n\033HAlternativ :  Bügel - Matte  R 188  zulässig.\n\f");
  ExpectPrinted("\033H  0.0    0.0   80.0   0  30  60  55  2.9 φ  6/ 19   1.3  1φ 14   1.3  1φ 25\n");
  // At midspan Q is 0 and the stirrup steel 0.0, yet stirrups 25 cm apart are listed; likewise the
  // row for 0.0 m has 1.3 cm² in both zones without a moment.
  ExpectPrinted("\n  5.0  200.0    0.0   0  30  60  55  0.0 φ  6/ 25   2.2  2φ 14  17.5  4φ 25\n");
  // f = 5/48 · 200 · 10² / (3·10⁷ · 0.0054) = 12.86 mm; μ = 1.25 · 17.45 / 1650; r = 1.286 / (7 μ) = 13.89.
  ExpectPrinted(
      "\033GWeitere Ergebnisse\033H\n------------------\n\n"
      "Erf. Stegbewehrung                =  2.2 cm2\n"
      "Erf. Auflagerbewehrung horizontal =  3.3 cm2\n\n"
      "Rechnerische Durchbiegung I  =  12  mm\n"
      "        max. Durchbiegung II =  26  mm\n"
      "    max. End-Durchbiegung II =  51  mm\n\n"
      "Empfohlene Überhöhung        =  28  mm\n\n"
      "AuflagerVerdrehung   =  0.024rad  =  1.375°\n\n\n\033GAusgeklingte Trägerenden\033H\n");
  // From DesignNotchedEnd with a notch 20 cm high: lever arm (60 - 20 - 5) / 100 = 0.35 m, loops
  // 80 / (80 · 0.35 · 420) · 15 · 17.5 = 1.8, stirrups 80 · 21 / 420 = 4.0.
  ExpectPrinted(
      "Länge der Ausklinkung =  15.0 cm                 ║ \n"
      "                                                 ╚══════\n"
      "Horizontal Schlaufen  mit erf. AS =  1.8 cm2\n"
      "Vertikal Bügel        mit erf. AS =  4.0 cm2\n"
      "empfohlen Schrägeisen mit erf. AS =  0.5 cm2\n\n\n");
  // 30.3 · √(3·10⁷ · 0.00135 · 7.8·10⁶ · 0.0054) / 10³.
  ExpectPrinted(
      "             Q Kipp          =   1251.45  KN/m\n"
      "             Q vorh.         =     16.00  KN/m\n"
      "          Sicherheit         =     78.22\n\n\nKippsicherheit ist gewährleistet.");
  // The weight is 45 · 1.02 · 1.04 = 47.74 kN.
  ExpectPrinted(
      "Eigengewicht Balkenquerschnitt =   47.74 kn\n"
      "- Kugelkopf-Transport Anker, Fa. deha 40 KN Laststufe sind zulässig.\n"
      "- Pfeifer-Hülsen Typ RD 30 mit 40 KN Laststufe sind zulässig.\n"
      "  Einbaumaß links, rechts =   2.2 m\n\n"
      "Montagelager Fa. SPEBA, Serie 4500 sind zulässig.\n"
      "  gew.: Größe  150 *  120 * 10 mm\n\n"
      "Bewehrte Montagelager Fa. SPEBA, Typ b(1) sind zulässig.\n"
      "  gew.: Größe  100 *  100 * 21 mm\n\n");
  ExpectPrinted(Blanks(54) + "╚═════╝\n\f");
}

// 20 cm wide over 10 m: 80 cm of depth weigh 4 kN/m, 120 cm weigh 6.
TEST(GirderChain, CarriesEveryTypeOfGirderToItsDesign) {
  struct Case {
    std::string Sections;
    std::string Loads;
    std::string SupportA;
    std::string Weight;  // 1.02 · 1.04 · G
    std::string DepthAt2m;
    std::string Bars = "01\r01\r";  // a list of fewer than ten takes one key
  };
  const std::string start = Confirm + NoPrint + AnyKey + Rectangle(20, 80) + "n";
  const std::string deep = Rectangle(20, 120) + "n";
  // The girders carry their own weight alone. At support A: 4 · 10 / 2 = 20; rising from 4 to 6,
  // 10 · (2 · 4 + 6) / 6 = 23.33; with a peak of 2 more at midspan, 20 + 5 = 25; in two parts, (20
  // · 8 + 36 · 3) / 10 = 26.8. The depth at 2 m in the second case is 80 + 40 · 2 / 10 = 88.
  const Case cases[] = {
      {"1\r" + start, " 2    4.00   0.00   0.00\n", "20.00", "42.43", "  80", "01\r1\r"},
      {"2\r" + start + AnyKey + deep, " 5    4.00   6.00   0.00\n", "23.33", "53.04", "  88"},
      {"3\r" + start + AnyKey + deep, " 2    4.00   0.00   0.00\n 6    2.00   5.00   0.00\n", "25.00",
       "53.04", "  96", "1\r01\r"},
      {"4\r3\r" + start + "4\r" + Confirm + deep + AnyKey + deep,
       " 4    5.00   2.00   4.00\n 4    6.00   7.00   6.00\n", "26.80", "59.40", " 100", "1\r01\r"},
  };
  for (const auto& [sections, loads, support_a, weight, depth_at_2m, bars] : cases) {
    const Workplace place;
    // The number of confirmations follows from the expected load list, since a girder stored as
    // two loads needs more of them.
    const std::string accept_loads = Repeat(Confirm, static_cast<int>(Split(loads, '\n').size()));
    const std::string forces = "3" + Supports(0, 0) + accept_loads + EndOfLoads + AnyKey + AnyKey + NoPrint;
    const std::string design = "5" + DesignStart() + AnyKey + bars + Print + AnyKey + "n\r\r\r\r";
    const Outcome run = place.Run("dv-1ft-m", "2" + AnyKey + Span10 + sections + forces + design + "e");
    EXPECT_EQ(run.ExitStatus, 0) << run.Screen.Text();
    EXPECT_EQ(place.Read("eg-last.1ft"), loads);
    EXPECT_TRUE(run.Saw("Auflager A :  M =     0.00 KNm  Q =    " + support_a));
    EXPECT_THAT(run.PrintedText(), HasSubstr("Eigengewicht Balkenquerschnitt =   " + weight));
    // Point 3 lies at 2 m, the first point being at 0 and the spacing 1 m.
    EXPECT_THAT(place.Read("dc2-zwp.1ft"), HasSubstr("\n 3 \n   0\n  20\n" + depth_at_2m + "\n"));
  }
}

}  // namespace
}  // namespace dravok::girder
