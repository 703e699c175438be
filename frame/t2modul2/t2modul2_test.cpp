/*
 * Runs the chain of programs from tovis2 on typed keys and checks the screens, the printed text
 * and the saved files. Frames are stored as project files first; the key strings, joined from
 * shared pieces, then load them and lead to the results. Many expected figures follow from
 * formulas for cantilevers or from the layout of page and screen, so a change of prompts, their
 * order or the row counts shows up here.
 */
#include "frame/common/project_files.h"
#include "frame/statics/reference_frame.h"
#include "tests/jobs/frame_keys.h"

namespace dravok::frame {
namespace {

using namespace frame_keys;

const std::string ToResults = Start + File("RAHMEN") + File("RAHMEN") + NoProtocol + NoSaving;
const std::string BeamToResults = LoadBeam + NoProtocol + NoSaving;
// Chooses the printer, answers the pictures and declines second order.
const std::string PrintedFirstOrder = "1\r" + Pictures + "\r";

class T2Modul2 : public testing::Test {
 protected:
  T2Modul2() { WriteBeam(Place); }

  // Project names are padded with dashes to eight places, so the name RAHMEN typed in the keys
  // finds both files.
  void Store(const FrameSystem& system, const LoadCase& loads) const {
    WriteSystemFile(Place.Path("RAHMEN--"), {}, system);
    WriteLoadFile(Place.Path("RAHMEN--"), loads);
  }

  // A cantilever of 6 m with 10 kN sideways; it buckles under 4112 kN.
  void StoreColumn(double compression) const {
    // EA = 3E7 · 10 = 3E8 and EI = 3E7 · 0.002 = 60000, so the buckling load π²EI / (4L²) is
    // 592176 / 144 ≈ 4112.
    const FrameSystem column{.Nodes = {{0, 0, {true, true, true}}, {0, 6}},
                             .Members = {{{1, 2}, 10, 0.002}},
                             .SupportNodes = {1},
                             .E = 3E7};
    LoadCase loads = NoLoads(column);
    // Index 1 is node 2, the free tip at 6 m.
    loads.NodalLoad[1] = {10, compression, 0};
    RaiseCounts(loads);
    Store(column, loads);
  }

  Workplace Place;
};

TEST_F(T2Modul2, ShowsBothOrdersOnTheScreen) {
  // Below the buckling load, ε = 6 · √(2000 / 60000) ≈ 1.095, so second order raises the moment at
  // the foot from 10 · 6 = 60 to 60 · tan ε / ε ≈ 106.4.
  StoreColumn(2000);
  // Each pair of blanks passes the key waits after the two tables.
  const Outcome run = Place.Run("tovis2", ToResults + "3\r1.6\r  " + Pictures + "1\r  " + Pictures);
  EXPECT_EQ(run.ScreenWith("Freiheitsgrade").Row(3), "Bandbreite               B= 3");
  // HL³/3EI, NL/EA and HL²/2EI.
  EXPECT_EQ(run.ScreenWith("Theorie 1. Ordnung").Row(13),
            "  1  +0.00000  +0.00000  +0.00000  +0.01200  +0.00004  +0.00300");
  EXPECT_TRUE(run.Saw("Theorie 2. Ordnung"));
  // HL·tan ε / ε
  EXPECT_EQ(run.ScreenWith("Schnittgrössen        :").Row(6),
            "  1 -2000.000 -2000.000   +10.000   +10.000  -106.413    +0.000");
  // After second order the program goes on to the next load case and does not offer second order
  // again.
  EXPECT_THAT(run.Screen.Text(), AllOf(HasSubstr("Neuer Lastfall ?"), Not(HasSubstr("II. Ordnung"))));
}

TEST_F(T2Modul2, LeadsFromBucklingToTheCorrection) {
  // 6000 kN lies above the buckling load, so first order succeeds and second order finds the
  // system singular.
  StoreColumn(6000);
  const Outcome run = Place.Run("tovis2", ToResults + "1\r" + Pictures + "1\r\r");
  EXPECT_EQ(run.ScreenWith("singulär").Row(5), "Gleichungssystem ist singulär !");
  EXPECT_THAT(run.Screen.Row(7), HasSubstr("Eingabeprotokoll erwünscht"));
  // The closing codes must reach the printer even though second order printed nothing.
  EXPECT_THAT(run.Printed, AllOf(Not(HasSubstr("2. Ordnung")), EndsWith("\f\r\n\033@")));
}

TEST_F(T2Modul2, LeadsFromTooWideABandToTheCorrection) {
  ReferenceFrame tower(200);
  // The bandwidth grows with the distance between the node numbers of a member, so this one member
  // is enough to make the matrix too large.
  tower.System.Members.front().Nodes = {22, tower.System.N()};
  Store(tower.System, tower.Loads);
  const Outcome run = Place.Run("tovis2", ToResults + "\r");
  EXPECT_TRUE(run.Saw("Gleichungssystem ist zu groß !"));
  EXPECT_THAT(run.Screen.Row(7), HasSubstr("Eingabeprotokoll erwünscht"));
}

TEST_F(T2Modul2, TakesNewLoadsForTheLoadCaseAfterACorrection) {
  Place.Write("ZWEI----.BEL", "0\n0\n1\n8 8 0 0\n8 8 0 0\n0\n");
  const std::string no_output = "\r" + Pictures + "\r";
  // The first RETURN declines a new load case, and the 1 picks the correction in the end menu.
  const std::string correction = "\r1\r" + NoProtocol + NoSaving;
  const Outcome run = Place.Run("tovis2", BeamToResults + no_output + correction + no_output + "1\r" +
                                              File("ZWEI") + "1\r\r\r" + PrintedFirstOrder);
  // Two cantilevers under 8 kN/m, with nothing left of the first case's loads at the hinge.
  EXPECT_THAT(run.PrintedText(),
              AllOf(HasSubstr("Seite:   1"), HasSubstr("Lastfall : 2"), Not(HasSubstr("Knotenzahl")),
                    HasSubstr("  1    +0.000    +0.000   +24.000    +0.000   -36.000    +0.000\n")));
}

TEST_F(T2Modul2, GivesEveryPageOfANewSystemItsHeader) {
  const std::string new_system = "\r2\r" + NoSaving + File("BALKEN") + File("BALKEN");
  const Outcome run = Place.Run("tovis2", BeamToResults + PrintedFirstOrder + new_system + "1\r\r" +
                                              NoSaving + PrintedFirstOrder + Finish);
  // The first system has its results on a page 1 of its own; the new system counts from 1 again
  // through its system, loads and results.
  EXPECT_THAT(run.Pages(), ElementsAre(AllOf(HasSubstr("Seite:   1"), HasSubstr("Ergebnisse")),
                                       AllOf(HasSubstr("Seite:   1"), HasSubstr("System")),
                                       AllOf(HasSubstr("Seite:   2"), HasSubstr("Lastfall : 1")),
                                       AllOf(HasSubstr("Seite:   3"), HasSubstr("Ergebnisse"))));
}

TEST_F(T2Modul2, PrintsTheReferenceFramePageByPage) {
  const ReferenceFrame tower;
  Store(tower.System, tower.Loads);
  const Outcome run = Place.Run("tovis2", ToResults + PrintedFirstOrder + Finish);
  EXPECT_EQ(run.ScreenWith("Freiheitsgrade").Row(1), "Freiheitsgrade           F= 6300");
  const std::string text = run.PrintedText();
  // The offset 35 skips the line break, four places of number and three values of ten places, up
  // to YR at the second end.
  EXPECT_EQ(text.substr(text.find(Format("\n####", tower.TopLeftMember())) + 35, 10), "  +0.44745");

  // 55 lines, less 5 kept free, less 10 or 5 for the headings.
  const std::vector<std::string> pages = run.Pages();
  // 55 - 5 - 10 = 40 rows fit on the first page, and 55 - 5 - 5 = 45 on the second, which ends
  // with member 40 + 45 = 85.
  EXPECT_THAT(pages[0], AllOf(HasSubstr("\n 40 "), Not(HasSubstr("\n 41 "))));
  EXPECT_THAT(pages[1],
              AllOf(HasSubstr("Knotenverschiebungen"), HasSubstr("\n 85 "), Not(HasSubstr("\n 86 "))));
}

TEST_F(T2Modul2, PagesLongTablesOnTheScreen) {
  const ReferenceFrame shed(1);
  Store(shed.System, shed.Loads);
  const Outcome run = Place.Run("tovis2", ToResults + "2\r ");
  // Ten rows fit below the title, and the next screen takes rows 11 to 27.
  EXPECT_THAT(run.ScreenWith("Ergebnisse :").Row(22), StartsWith(" 10 "));
  EXPECT_THAT(run.Screen.Row(22), StartsWith(" 27 "));
}

TEST_F(T2Modul2, GoesOnAfterThePrinterOrASaveFails) {
  // The device /dev/full refuses every write for lack of space and so plays a failing printer. The
  // blocked file makes saving as X fail, after which saving as Y must still work.
  Place.Environment["DRAVOK_PRINTER"] = "/dev/full";
  Place.Block("X-------.BEL");
  const Outcome run =
      Place.Run("tovis2", BeamToResults + "1\r\r" + Pictures + "\r\r\r\r\r" + File("X") + "\r" + File("Y"));
  EXPECT_TRUE(run.Saw("ist nicht bereit"));
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(Place.Read("Y-------.BEL"), BeamLoads);
}

TEST_F(T2Modul2, DrawsTheDeflectedShapeOverTheSystem) {
  StoreColumn(0);
  // No output, RETURN below the first picture, 1 to repeat both and RETURN again: the run ends on
  // the second picture of the second round.
  const Outcome run = Place.Run("tovis2", ToResults + "\r\r1\r\r");
  // Of 640 by 480 pixels, the column stands at x = 64 from y = 48 to 432, and its tip moves to x = 127.
  EXPECT_EQ(run.Screen.Row(1), "System und Biegelinie");
  // Characters are 8 pixels wide, so x = 64 opens column 9 and x = 127 closes column 16.
  EXPECT_EQ(run.Screen.ColourAt(3, 9), 2);
  EXPECT_EQ(run.Screen.ColourAt(3, 16), 5);
  EXPECT_EQ(Width(run.Screen.Row(3)), 16);
  // The clamped foot does not move, so nothing reaches beyond column 9 there.
  EXPECT_EQ(Width(run.Screen.Row(23)), 9);
}

}  // namespace
}  // namespace dravok::frame
