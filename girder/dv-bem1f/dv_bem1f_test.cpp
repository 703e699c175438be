/*
 * Runs the girder design on files left by the two programs before it and checks screens, printouts
 * and the table file. LeaveGirder comes first in each test, since the design takes its length,
 * sections and forces from the workplace. The cases cover a run without printing, damaged files,
 * sections that cannot be designed and a table too long to share a page.
 */
#include "tests/harness/workplace.h"
#include "tests/jobs/girder_keys.h"

namespace dravok::girder {
namespace {

using namespace typed;

// No notch is no question of correction.
const std::string NoNotch = "n\r";
const std::string NoPrecast = "n\r" + Confirm;

// A parallel girder on hinges, with this load in place of its own weight.
void LeaveGirder(const Workplace& place, const std::string& girder, const std::string& load) {
  // The order matters: dv-einft works on the girder that dv-quer1 has just stored.
  place.Run("dv-quer1", girder);
  place.Run("dv-einft", Supports(0, 0) + "1\r" + UniformLoad(load) + EndOfLoads + Repeat(AnyKey, 3));
}

std::string FirstLines(const std::string& text, size_t count) {
  std::string lines;
  // Each line gets its newline back; at throws if count exceeds the lines present.
  for (size_t i = 0; i < count; ++i) lines += Split(text, '\n').at(i) + '\n';
  return lines;
}

TEST(DvBem1f, WithoutAPrintoutWaitsOnEveryScreen) {
  const Workplace place;
  LeaveGirder(place, ParallelGirder(30, 60), "16");
  // A notch of 51 cm leaves 60 - 51 = 9 cm, less than the 10 that NotchFits demands, so the input
  // is refused and 20 cm is entered next.
  const std::string too_high_notch = "j\r51\r15\r" + Confirm + "\r";
  const Outcome run = place.Run("dv-bem1f", DesignStart() + AnyKey + "02\r01\r" + NoPrint +
                                                Repeat(AnyKey, 4) + too_high_notch + "1\r20\r15\r" + Confirm +
                                                AnyKey + "\r" + Confirm + AnyKey + AnyKey + "e");
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Printed, "");
  EXPECT_TRUE(run.Saw("Paralleler Binder  mit 2 Querschnitt(en)"));
  EXPECT_TRUE(run.Saw("Schubbemessung2 - REL 03.95"));
  // At 9 m, M = 80 · 9 - 16 · 9² / 2 = 72 kNm and Q = 80 - 16 · 9 = -64 kN.
  EXPECT_THAT(run.ScreenWith("  9.0   72.0  -64.0").Row(21), StartsWith("  9.0"));
  EXPECT_EQ(run.ScreenWith("Zwischenpunkten").Row(12),
            " 10.0    0.0  -80.0   0  30  60  55  2.9 φ  6/ 19   1.3  1φ 14   1.3  1φ 25");
  EXPECT_EQ(run.ScreenWith("Weitere Ergebnisse").Row(12), "Empfohlene Überhöhung        =  28  mm");
  EXPECT_TRUE(run.Saw(InputErrorText));
  EXPECT_EQ(run.ScreenWith("Ausgeklingte Trägerenden").Row(5), "Höhe der Ausklinkung  =  20  cm");
  EXPECT_EQ(run.ScreenWith("'Frantz'").Row(22), "sicherung zu treffen !");
  EXPECT_EQ(run.ScreenWith("Montage Fertigteilbalken").Row(19), "  gew.: Größe   80 *   80 * 10 mm");
}

TEST(DvBem1f, ReportsAMissingOrDamagedFileOnceAndReturnsToTheMenu) {
  const Workplace place;
  LeaveGirder(place, ParallelGirder(30, 60), "16");
  const std::string up_to_the_girder = AnyKey + B25Bst420 + "0\r" + Confirm;
  // Each file is tried missing, shortened and filled with zeros. The keys differ because
  // traegerl.1ft is needed before the material questions, the others only after them.
  for (const std::string name : {"traegerl.1ft", "schnitgr.1ft", "quer1.1ft", "egbinder.1ft"}) {
    const std::string good = place.Read(name);
    const std::string cut_short = FirstLines(good, Split(good, '\n').size() - 1);
    for (const std::string& text : {std::string(), cut_short, Repeat("0\n", 20)}) {
      // An empty text stands for the missing file.
      text.empty() ? place.Remove(name) : place.Write(name, text);
      const Outcome run =
          place.Run("dv-bem1f", AnyKey + (name == "traegerl.1ft" ? "" : up_to_the_girder) + "\r");
      EXPECT_THAT(run.ScreenWith(ErrorReportText).Row(24), HasSubstr(name)) << text;
      EXPECT_THAT(run.Screen.Text(), HasSubstr("Auswahl Menü")) << name << '\n' << text;
    }
    // Put back so that the next file is the only damaged one.
    place.Write(name, good);
  }
}

// 20 by 25 cm over 2 m: τ0 = 10 · Q / (20 · 17) passes 1.8 at Q = 61 kN.
TEST(DvBem1f, MarksPointsWithoutAShearDesign) {
  const Workplace place;
  // With 70 kN/m over 2 m, Q = 70 kN at the supports gives 700 / 340 = 2.06, above 1.8. At midspan
  // Q is 0, so stirrups are listed there, and M = 70 · 2² / 8 = 35 kNm.
  LeaveGirder(place, ParallelGirder(20, 25, "1.9\r.15\r\r"), "70");
  const Outcome run =
      place.Run("dv-bem1f", DesignStart() + AnyKey + "01\r01\r" + Print + AnyKey + NoNotch + NoPrecast + "e");
  EXPECT_EQ(run.ExitStatus, 0) << run.Screen.Text();
  EXPECT_THAT(run.PrintedText(), AllOf(HasSubstr("Schubbereich 3 ist unzulässig !"),
                                       HasSubstr("  1.0   35.0    0.0   0  20  25  20  0.0 φ  6/ 20"),
                                       HasSubstr("  2.0    0.0  -70.0   0  20  25  20     unzul.      0."),
                                       Not(HasSubstr("Kippsicherheitsnachweis"))));
  // Point 3, at the right support, gets zeros in place of stirrup steel, diameter and spacing.
  EXPECT_THAT(place.Read("dc2-zwp.1ft"), HasSubstr("\n 3 \n   0\n  20\n  25\n  20\n  0.0\n  0\n  0\n"));
}

TEST(DvBem1f, GivesNoSteelForASectionTooThinToDesign) {
  const Workplace place;
  LeaveGirder(place, ParallelGirder(100, 6), "2");
  // No bar choices are typed: for a section that is too thin, ShowBendingAndChooseBars returns
  // before the proposals.
  const Outcome run =
      place.Run("dv-bem1f", DesignStart() + AnyKey + Print + AnyKey + NoNotch + NoPrecast + "e");
  EXPECT_EQ(run.ExitStatus, 0) << run.Screen.Text();
  EXPECT_THAT(run.PrintedText(),
              AllOf(HasSubstr("Neuer Querschnitt wählen !"), HasSubstr("φ  6/  4     unzul.       unzul."),
                    HasSubstr("Stegbewehrung                = unzul."),
                    HasSubstr("End-Durchbiegung II =  unzul."), Not(HasSubstr("Überhöhung"))));
  EXPECT_THAT(place.Read("dc2-zwp.1ft"), HasSubstr("\n   0.0\n  0\n 28\n   0.0\n  0\n 28\n 7 \n"));
}

TEST(DvBem1f, GivesALongTableAPageOfItsOwn) {
  const Workplace place;
  LeaveGirder(place, ParallelGirder(40, 150, "24.8\r.3\r\r"), "30");
  const std::string up_to_the_notch = DesignStart() + AnyKey + "01\r01\r" + Print + AnyKey;
  const std::pair<std::string, std::string> cases[] = {{NoNotch, "Kippsicherheitsnachweis"},
                                                       {"j\r20\r15\r" + Confirm, "Ausgeklingte Trägerenden"}};
  for (const auto& [notch, last_page_title] : cases) {
    const Outcome run = place.Run("dv-bem1f", up_to_the_notch + notch + "\r" + Confirm + "e");
    // ElementsAre demands exactly four pages. The title right below the heading shows that the
    // last page begins with the tilting check or, with a notch, with the notched ends.
    EXPECT_THAT(run.Pages(),
                ElementsAre(HasSubstr("F E L D M O M E N T"), HasSubstr("Zwischenpunkten"),
                            AllOf(HasSubstr("Seite:   3"), HasSubstr("Weitere Ergebnisse")),
                            AllOf(HasSubstr("Seite:   4"), HasSubstr("Berechnung\n\n" + last_page_title),
                                  Not(HasSubstr("Seite:   5")))));
  }
}

}  // namespace
}  // namespace dravok::girder
