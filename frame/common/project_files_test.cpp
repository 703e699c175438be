/*
 * Checks the readers and writers of the frame project files on one sample beam, which is written
 * afresh for every test. The tests change the files, or the system in memory, and then look at
 * what the readers accept, refuse or add.
 */
#include "frame/common/project_files.h"

#include "tests/jobs/frame_keys.h"

namespace dravok::frame {
namespace {

using frame_keys::BeamLoads;
using frame_keys::BeamSystem;

class ProjectFiles : public testing::Test {
 protected:
  ProjectFiles() { frame_keys::WriteBeam(Place); }

  Workplace Place;
  std::string Beam = Place.Path("BALKEN--");
};

TEST_F(ProjectFiles, AreReadAndWrittenInTheSameLayout) {
  const auto [lines, system] = ReadSystemFile(Beam);
  EXPECT_EQ(lines.Address, "Am Markt 2");
  EXPECT_THAT(system.Nodes[2].Fixed, ElementsAre(true, true, true));
  EXPECT_THAT(system.Members[0].Releases, ElementsAre(false, false, false, false, false, true));
  const LoadCase loads = ReadLoadFile(Beam, system);
  EXPECT_THAT(loads.NodalLoad[1], ElementsAre(0, 10, 0));

  WriteSystemFile(Place.Path("KOPIE"), lines, system);
  WriteLoadFile(Place.Path("KOPIE"), loads);
  EXPECT_EQ(Place.ReadBytes("KOPIE.SYS"), PrinterBytes(BeamSystem));
  EXPECT_EQ(Place.ReadBytes("KOPIE.BEL"), PrinterBytes(BeamLoads));
}

TEST_F(ProjectFiles, RefuseASystemThatIsShortOrLong) {
  std::string text;
  for (const std::string& line : Split(BeamSystem, '\n')) {
    // Each pass writes the lines gathered so far, at first none, before it adds the next one.
    Place.Write("BALKEN--.SYS", text);
    EXPECT_THROW(ReadSystemFile(Beam), RuntimeError) << text;
    text += line + '\n';
  }
  // The file is complete now and has one value too many, which the check for the end of the record
  // refuses.
  Place.Write("BALKEN--.SYS", text + " 1 \n");
  EXPECT_THROW(ReadSystemFile(Beam), RuntimeError);
}

TEST_F(ProjectFiles, RefuseTheLoadsOfAnotherSystem) {
  const FrameSystem beam = ReadSystemFile(Beam).System;
  std::vector<FrameSystem> others(3, beam);
  others[0].Nodes.emplace_back();
  others[1].HingeMembers.clear();
  // The table sizes stay the same here, so that only the check of hinge loads against releases can
  // refuse this system.
  others[2].Members[0].Releases = {false, false, true};
  for (const FrameSystem& other : others) EXPECT_THROW(ReadLoadFile(Beam, other), RuntimeError);
}

TEST_F(ProjectFiles, ListRestraintsAndReleasesThatTheirTablesLack) {
  auto [lines, system] = ReadSystemFile(Beam);
  system.Nodes[1].Fixed[1] = true;
  system.Members[1].Releases[2] = true;
  WriteSystemFile(Beam, lines, system);
  system = ReadSystemFile(Beam).System;
  // Node 2 comes last, since a restraint found in the codes goes behind the rows of the table.
  EXPECT_THAT(system.SupportNodes, ElementsAre(1, 3, 2));
  EXPECT_THAT(system.HingeMembers, ElementsAre(1, 2));
}

}  // namespace
}  // namespace dravok::frame
