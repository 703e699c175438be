#include "tests/jobs/job.h"

namespace dravok {
namespace {

const std::string PrintDialog = "j\r4711\rF1\rHalle\r\r";
const std::string Comments = "eins\rzwei\rdrei\r";
// From the soil pressure screen to the main menu. Any key goes on; Return keeps the answers apart.
const std::string PlateAndPunching = "\r2\r5\r\r\r.5\r\r\r";

Job ProposedFooting() {
  const std::string search = "6\rHalle\rF1\r200\r1.2\r\r.45\r.4\r\r.3\r.5\r\r400\r5\r60\r150\r10\r50\r\r";
  const std::string changes = "2\r3\r4\r\r\r\r\r\r" + std::string("1\r1.2\r\r\r");
  return {
      .Name = "ProposedFooting",
      .Program = "fumo",
      .Keys = "\r" + search + Repeat("\r", 15) + PlateAndPunching + changes + "4\r" + PrintDialog + Comments +
              "0\r",
      .Prints = "EINZELFUNDAMENT",
      .Reads = {"FUMO.DAT", "drucker.sys", "SCR-MODI.SYS", "drucken.1ft", "briefkopf.txt"},
  };
}

Job FootingProject() {
  const std::string dimensions = "3\r1.5\r.4\r\r2.5\r.4\r.6\r\r";
  return {
      .Name = "FootingProject",
      .Program = "fumo",
      .Keys = "\r8\rC\rALT\r\r\r\r\r\r\r" + dimensions + Repeat("\r", 7) + PlateAndPunching + "4\r" +
              PrintDialog + Comments + "9\r\rNEU\r\r0\r",
      .Prints = "Querkraft im Rundschnitt",
      .Reads = {"ALT.FUM"},
      .Prepare = [](const Workplace& place) { place.WriteBytes("ALT.FUM", place.ReadBytes("FUMO.DAT")); },
  };
}

Job Socket() {
  const std::string socket = "7\rHalle\rK1\r5\r\r.4\r.2\r100\r20\r500\r30\r.6\r\r\r";
  return {
      .Name = "Socket",
      .Program = "fumo",
      .Keys =
          "\r" + socket + "1\r" + PrintDialog + Comments + "5\r" + Repeat("\r", 7) + PlateAndPunching + "0\r",
      .Prints = "Köcherbemessung",
      .Reads = {"FUMO.DAT"},
  };
}

Job RetainingWall() {
  const std::string input =
      "4\r.4\r.5\r.7\r2\r.3\r.05\r\r19\r30\r10\r\r10\r5\r20\r10\r2\r3\r1\r2\r\r2\r4\r\r";
  const std::string results = Repeat("\r", 4);
  return {
      .Name = "RetainingWall",
      .Program = "dv-wink",
      .Keys = "\r\r" + input + results + "2\r" + results + "3\r" + PrintDialog + "0\r",
      .Prints = "Winkelstützwand",
      .Reads = {"drucker.sys", "SCR-MODI.SYS", "drucken.1ft", "briefkopf.txt"},
  };
}

}  // namespace

std::vector<Job> FoundationJobs() {
  return {ProposedFooting(), FootingProject(), Socket(), RetainingWall()};
}

}  // namespace dravok
