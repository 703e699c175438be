/*
 * Drives the whole program with typed keys and checks what it shows, prints and saves. The fixture
 * puts a ready-made beam into a fresh workplace; Enter runs the keys, saves the result under a new
 * name and reads it back into System and Loads, while Correct first loads the beam and opens the
 * correction menu. Tests that stop before saving, or look at files and pages themselves, call
 * Place.Run directly. Files in Place last from one run to the next within a test.
 */
#include "frame/common/project_files.h"
#include "tests/jobs/frame_keys.h"

namespace dravok::frame {
namespace {

using namespace frame_keys;

const std::string WrongInput = "Fehlerhafte Eingabe !  Bitte wiederholen !";
const std::string Enlargement = "Wollen Sie das System erweitern ?";

class T2Modul1 : public testing::Test {
 protected:
  T2Modul1() { WriteBeam(Place); }

  // The keys lead up to the protocol menu; the project is then saved and read back.
  void Enter(const std::string& keys) {
    // The name is given twice, once for the system and once for the loads.
    Run = Place.Run("tovis2", keys + NoProtocol + "\r" + File("NEU") + File("NEU"));
    // Seeing this text shows that the analysis was reached. A failure here returns from Enter
    // alone, and the calling test goes on with the earlier System and Loads.
    ASSERT_TRUE(Run.Saw("Freiheitsgrade"));
    System = ReadSystemFile(Place.Path("NEU-----")).System;
    // The loads are read against the system, so the system has to be read back first.
    Loads = ReadLoadFile(Place.Path("NEU-----"), System);
  }

  void Correct(const std::string& groups, const std::string& keys) {
    Enter(LoadBeam + "\r1\r" + groups + "\r\r" + keys);
  }

  Workplace Place;
  Outcome Run;
  FrameSystem System;
  LoadCase Loads;
};

TEST_F(T2Modul1, TakesEveryTableInItsFirstInput) {
  // 0, 2.5 and 100001 are refused as node counts before 4 is taken. The members in the next line
  // try 2,5 although there is no node 5, and repeat the row as 2,3.
  const std::string nodes = "0\r2.5\r100001\r4\r1\r0\r3\r6\r9\r\r";
  const std::string members = "3\r\r1,2\r2,5\r\r2,3\r4,3\r\r";
  // Three ways to give a support: t3 in small letters, T5, which counts as T1, and typed codes in
  // which the empty middle one means free. Node 9 does not exist and is refused.
  const std::string supports = "3\r4\rt3\r9\r\r1\rT5\r2\r\r1,,1\r\r";
  const std::string hinges = "1\r2,1,1,0\r1,2,1\r\r";
  // -5 is refused as modulus, and the list 1,4 because there is no member 4. Members 1 and 3 then
  // share a section, so member 2 has to be asked for separately.
  const std::string sections = "-5\r3E7\r1,4\r\r1,3\r.2\r.004\r\r2\r.3\r.005\r\r";
  // Both displacement rows name node 4, and the second replaces the first.
  const std::string loads = "\r1\r3,10,0,-2\r\r1\r7\r8\r\r1\r1-2\r1,2,3,4\r\r2\r4,1,1,1\r4,0,.01,0\r\r";
  Enter(Start + "\r" + Header + nodes + members + supports + hinges + sections + loads);

  // The file writes 1 for a free support direction, the reverse of the typed codes: nodes 1 to 4
  // read 1 0 1, 0 1 0, 1 1 1 and 0 0 0. Hinges are written as releases, so the codes 1,1,0 and
  // 1,2,1 become 0 0 1 0 1 0.
  EXPECT_EQ(Place.Read("NEU-----.SYS"),
            Quoted("Halle 3" + Blanks(59) + '.') + Quoted("Meier" + Blanks(59) + '.') +
                "\"Büro Ost\"\"Am Weg 1\"\n"
                " 4 \n 0  0 \n 3  0 \n 6  0 \n 9  0 \n"
                " 3 \n 1 \n 2 \n 2 \n 3 \n 4 \n 3 \n"
                " 3 \n 1 \n 2 \n 4 \n 1 \n 0 \n 1 \n 0 \n 1 \n 0 \n 1 \n 1 \n 1 \n 0 \n 0 \n 0 \n"
                " 1 \n 2 \n" +
                Repeat(" 0 \n", 6) + " 0 \n 0 \n 1 \n 0 \n 1 \n 0 \n" + Repeat(" 0 \n", 6) +
                " 30000000 \n .2  .004 \n .3  .005 \n .2  .004 \n");
  EXPECT_THAT(Loads.NodalLoad[2], ElementsAre(10, 0, -2));
  // The hinge of member 2 is free in its third and fifth direction, so only two values are asked
  // for, and 7 and 8 land there.
  EXPECT_THAT(Loads.HingeLoads[0], ElementsAre(0, 0, 7, 0, 8, 0));
  EXPECT_THAT(Loads.MemberLoad[1], ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(Loads.PrescribedDisplacement[3], ElementsAre(0, 0.01, 0));
  EXPECT_EQ(Run.ScreenWith("X   Korr.-Nr.:").Row(8), "  4      1  1  1       3");
  EXPECT_TRUE(Run.Saw("Stab Nr. 2  sind keine Querschnittswerte zugewiesen !"));
  EXPECT_FALSE(Run.Saw("Mindestens 1 Auflager"));
}

TEST_F(T2Modul1, WarnsOfAFrameThatCanSlide) {
  // The only support is of type T1, which leaves the first direction free at every node.
  EXPECT_TRUE(Place.Run("tovis2", Start + "\r" + Header + "2\r1\r0\r6\r\r1\r1\r\r1\r1\rT1\r")
                  .Saw("Mindestens 1 Auflager muss 2-wertig sein !"));
}

TEST_F(T2Modul1, TellsAModulusFromAProposal) {
  // Covers small letters, a proposal without a value of its own (E7), numbers with an exponent,
  // and a negative number that is refused before 5 is taken.
  const std::pair<std::string, double> cases[] = {{"e3", 34E6},    {"E4", 1E7},   {"E7", 21E7},
                                                  {"2.9E4", 29E3}, {".3e8", 3E7}, {"-3E7\r5", 5}};
  for (const auto& [answer, modulus] : cases) {
    Correct("6", answer + "\r\r");
    EXPECT_EQ(System.E, modulus) << answer;
  }
}

TEST_F(T2Modul1, TestsTheLargestNumberOfAList) {
  // In the list 9,2 the larger number comes first, so checking the last one alone would not notice
  // that node 9 is beyond the table.
  Correct("2", "9,2\r\r101\r\r\r\rE2\r\r");
  EXPECT_TRUE(Run.Saw(Enlargement));
  EXPECT_TRUE(Run.Saw(WrongInput));
  EXPECT_EQ(System.N(), 3);

  Correct("2", "5,2\r1\r\r4,1\r9,2\r\r\rE2\r\r");
  // The list 5,2 is answered in ascending order: 4,1 goes to node 2 and 9,2 to node 5. Node 4,
  // added on the way, stays at zero, and the load on node 2 survives the enlargement.
  ASSERT_EQ(System.N(), 5);
  EXPECT_THAT((std::array{System.Nodes[1].Y, System.Nodes[3].Y, System.Nodes[4].Z}), ElementsAre(4, 0, 2));
  EXPECT_THAT(Loads.NodalLoad[1], ElementsAre(0, 10, 0));
}

TEST_F(T2Modul1, AddsUpTheListsOfALongTable) {
  const std::string nodes = "30\r1\r" + Repeat("1\r", 30);
  // The first screen ends at node 18, so 5 is chosen there and 25 on the next one. The values for
  // both are typed only after the last list.
  Run = Place.Run("tovis2", Start + "\r" + Header + nodes + "5\r25\r7,7\r8,8\r\r");
  EXPECT_EQ(Run.ScreenWith("  5     7.000     7.000").Row(22), " 18     1.000     0.000");
  EXPECT_EQ(Run.Screen.Row(11), " 25     8.000     8.000");
}

TEST_F(T2Modul1, FreesWhatACorrectedRowNamedBefore) {
  // Row 2 of the supports moves to node 2 and the hinge row to member 2. The hinge loads belonged
  // to the member named before, so they must be gone.
  Correct("4\r5", "2\r2,0,1,0\r\r1\r2,1,1,0\r1,1,1\r\r");
  EXPECT_THAT(System.SupportNodes, ElementsAre(1, 2));
  EXPECT_THAT(System.HingeMembers, ElementsAre(2));
  EXPECT_THAT(Loads.HingeLoads[0], testing::Each(0));

  // Two rows change places, and a third is added and never named.
  Correct("4", "1-2\r3,0,1,0\r1,1,1,0\r3\r1\r\r");
  EXPECT_THAT(System.SupportNodes, ElementsAre(1, 3));
  // Node 1 lost its restraints when row 1 moved to node 3 and got new ones through row 2. Node 3
  // must keep its own although row 2 had named it before.
  EXPECT_THAT(System.Nodes[0].Fixed, ElementsAre(true, true, false));
  EXPECT_THAT(System.Nodes[2].Fixed, ElementsAre(false, true, false));
}

TEST_F(T2Modul1, CountsLoadsThatACorrectionAdds) {
  // Overwrites the loads of the beam with a load case whose four counts are zero, so every count
  // checked below comes from the correction.
  Place.Write("BALKEN--.BEL", "0\n0\n0\n0\n");
  const std::string beyond_the_table = "1\r\r10\r\r";
  // A node's first value must be a number: the row is asked again.
  const std::string displacement = "1\r3,x,.02,0\r3,0,.01,0\r\r";
  Correct("7\r8\r9\r10", "2\r0,5,0\r\r1\r6\r\r1-2\r7,7,0,0\r8,8,0,0\r\r" + beyond_the_table + displacement);
  EXPECT_TRUE(Run.Saw("handene System vergrössern !"));
  EXPECT_THAT((std::array{Loads.NQ, Loads.NGL, Loads.NP, Loads.NZ}), ElementsAre(1, 1, 2, 1));
  EXPECT_EQ(Loads.HingeLoads[0][5], 6);
  EXPECT_THAT(Loads.PrescribedDisplacement[2], ElementsAre(0, 0.01, 0));
}

TEST_F(T2Modul1, KeepsTheTypedSystemWhenAListLeadsToTheCorrectionMenu) {
  // Without its last key the input is still in the final list, where the 3 is typed next.
  const std::string last_list = HalfPortal.substr(0, HalfPortal.size() - 1);
  Enter(Start + last_list + "3\r\r2\r\r3\r7,4\r\r");
  // Three nodes and the new coordinate 7 show that the correction worked on the typed system and
  // did not start an empty one.
  ASSERT_EQ(System.N(), 3);
  EXPECT_EQ(System.Nodes[2].Y, 7);
}

TEST_F(T2Modul1, OffersAgainAfterAFileFails) {
  // This file breaks off after its three members, so what follows them in a system file is
  // missing.
  Place.Write("KEIL----.SYS", "\"a\"\"b\"\"c\"\"d\"\n3\n1 0 0\n2 1 0\n3 0 1\n3\n1\n2\n2\n3\n3\n1\n");
  Place.Write("FREMD---.BEL", "1\n0\n0\n0\n0\n0\n0\n");
  Place.Write("LEER----.BEL", "");
  Place.Block("GESPERRT.SYS");
  const std::string settings = Place.Read("SCR-MODI.SYS");
  const auto failing = [](const std::string& name) { return File(name) + "\r"; };
  // The names are padded with hyphens or cut to eight characters, so FEHLT becomes FEHLT--- and
  // GESPERRTE meets the blocked file GESPERRT.SYS.
  Run = Place.Run("tovis2", Start + failing("FEHLT") + failing("KEIL") + File("BALKEN") + failing("FREMD") +
                                failing("LEER") + File("BALKEN") + NoProtocol + "\r" + failing("GESPERRTE") +
                                failing("../x") + failing("scr-modi") + File("BRÜCKE1"));
  for (const char* cause : {"FEHLT---.SYS", "KEIL----.SYS ist", "paßt nicht zum System", "LEER----.BEL ist",
                            "GESPERRT.SYS:", "../x---- ist unzulässig"}) {
    EXPECT_THAT(Run.ScreenWith(cause).Row(20), HasSubstr(WrongInput)) << cause;
  }
  // The comparison starts at the office line, because loading a system takes over firm and address
  // but not the project and order above them.
  EXPECT_THAT(Place.Read("BRÜCKE1-.SYS"), EndsWith(BeamSystem.substr(BeamSystem.find("\"Büro"))));
  // An attempt to save under the name of the program's own settings file must leave that file
  // unchanged.
  EXPECT_EQ(Place.Read("SCR-MODI.SYS"), settings);
}

TEST_F(T2Modul1, RefusesASystemFileWhoseMemberEndsAtNoNode) {
  // BALKEN, whose second member runs from node 2 to node 3, with another first node.
  const std::string members = " 2 \n 1 \n 2 \n 2 \n 3 \n";
  // The beam has three nodes, so 9 and 4 lie above the range and 0 and -2 below it.
  for (const std::string node : {"9", "4", "0", "-2"}) {
    std::string system = BeamSystem;
    // If the text is not found in BeamSystem, replace throws, so the test cannot pass on an
    // unchanged file.
    system.replace(system.find(members), members.size(), " 2 \n 1 \n 2 \n " + node + " \n 3 \n");
    Place.Write("DEFEKT--.SYS", system);
    Run = Place.Run("tovis2",
                    Start + File("DEFEKT") + "\r" + File("BALKEN") + File("BALKEN") + NoProtocol + NoSaving);
    EXPECT_THAT(Run.ScreenWith("DEFEKT--.SYS ist fehlerhaft.").Row(20), HasSubstr(WrongInput)) << node;
    EXPECT_FALSE(Run.Saw("singulär")) << node;
    // The next file is taken and analysed.
    EXPECT_TRUE(Run.Saw("Freiheitsgrade           F=")) << node;
  }
}

TEST_F(T2Modul1, AsksForTheNodesOfEveryMember) {
  // Consecutive numbering would let the third of three members end at node 4.
  const std::string system = "3\r\r0,0\r0,4\r6,4\r\r3\r1\r\r\r1,3\r\r1\r1\rT2\r\r\rE2\r1-3\r99\r.004\r\r\r";
  Enter(Start + "\r" + Header + system + PortalLoads);
  // The member count grows from 2 to 4 though only member 4 was listed. It is answered first with
  // 3,1, and then member 3 is asked for and gets 1,2.
  EXPECT_TRUE(Run.Saw(WrongInput));
  EXPECT_THAT(System.Members[2].Nodes, ElementsAre(1, 3));

  // Two members added, of which only the last is named.
  Correct("3", "4\r1\r\r3,1\r\r\r1,2\r\rE2\r\r");
  ASSERT_EQ(System.NS(), 4);
  EXPECT_THAT(System.Members[2].Nodes, ElementsAre(1, 2));
  EXPECT_THAT(System.Members[3].Nodes, ElementsAre(3, 1));
}

TEST_F(T2Modul1, CorrectsTheHeaderAndTheDate) {
  Place.Write("LEER----.KO3", "");
  Place.Write("NORD----.KO4", "\"Hafen 7, Kiel\"\n");
  // 31 February is refused and 1 March is taken, with the year 94 shown as 1994. The project name
  // is typed in quotes, which lets it contain a comma.
  const std::string date = "31\r2\r94\r\r1\r3\r94\r";
  Correct("1", "1-2,4-5\r" + date + "Rohr 2\"\r\r\"Rohr, 2 Zoll\"\r" + File("LEER") + File("NORD") + "\r");
  const Frame menu = Run.ScreenWith("(Nr.1)");
  EXPECT_EQ(menu.Row(3), "Datum     (Nr.1) :" + Blanks(42) + "01.03.1994");
  EXPECT_EQ(menu.Row(4), "Projekt   (Nr.2) : Rohr, 2 Zoll");
  EXPECT_EQ(menu.Row(6), "Büro      (Nr.4) : Büro West");
  EXPECT_EQ(menu.Row(7), "Anschrift (Nr.5) : Hafen 7, Kiel");
}

TEST_F(T2Modul1, ShowsTheProtocolWithoutHidingARow) {
  const std::string thirty_nodes = "\r1\r2\r\r30\r1\r\r\r9,9\r\r\r\rE2\r\r";
  Run = Place.Run("tovis2", LoadBeam + thirty_nodes + "2.5\r1.5\r" + Repeat(" ", 6));
  // Four heading lines leave 17 rows, and the screen that opens the protocol takes one more, so
  // node 18 stands in the last row.
  EXPECT_EQ(Run.ScreenWith("  3     6.000     0.000   1 1 1").Row(22), " 18     0.000     0.000");
  EXPECT_TRUE(Run.Saw("  1      1  1  1  1  1  0"));
  // Five lines of load case title and three of table heading come before the first loaded row,
  // which is therefore row 9.
  EXPECT_EQ(Run.ScreenWith("Lastfall : 1").Row(9), "  2    +0.000   +10.000    +0.000");
  EXPECT_THAT(Run.Screen.Row(2), HasSubstr("Korrektur der Eingaben ?"));
}

TEST_F(T2Modul1, ShowsSeventeenMembersOfTheProtocolAtATime) {
  // The rows between the old table and its 18th row must get their nodes as well.
  const std::string eighteen_members = "\r1\r3\r\r18\r1\r\r1,3\r\r\r" + Repeat("1,3\r", 15) + "\rE2\r\r\r";
  Run = Place.Run("tovis2", LoadBeam + eighteen_members + "2\r  ");
  // The member table does not open the protocol, so 17 rows fit and member 18 moves to the next
  // screen, directly below the four heading lines.
  EXPECT_THAT(Run.Screen.Row(5), StartsWith(" 18     1     3"));
}

TEST_F(T2Modul1, PrintsNoProtocolBelowTheHeaderOfAnother) {
  const std::string printed_again = "1\r1\r\r";
  const std::string renamed = "1\r1\r1\r\r2\rHalle 4\r\r";
  Run = Place.Run("tovis2", LoadBeam + printed_again + renamed + "1\r");
  const std::vector<std::string> pages = Run.Pages();
  // Each printout takes a page for the system and one for the loads, and begins a further page.
  // The second printout uses the page begun by the first, but after the project was renamed a new
  // count starts: 2 + 2 + 1 + 2 + 1 = 8 pages.
  ASSERT_EQ(pages.size(), 8);
  EXPECT_THAT(pages[2], AllOf(HasSubstr("Seite:   3"), HasSubstr("System"), Not(HasSubstr("Seite:   1"))));
  EXPECT_THAT(pages[5], AllOf(HasSubstr("Seite:   1"), HasSubstr("System"), HasSubstr("Halle 4")));
}

}  // namespace
}  // namespace dravok::frame
