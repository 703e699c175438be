/*
 * Builds seven jobs for the girder programs out of shared key pieces. The programs work from files
 * in their directory, so a job gets those that a fresh directory lacks through Prepare and can run
 * alone. SectionsJob and DesignJob serve two variants each, whose keys differ in number as well as
 * in content.
 */
#include "platform/text_out.h"
#include "tests/jobs/girder_keys.h"
#include "tests/jobs/job.h"

namespace dravok {
namespace {

using namespace girder::typed;

const std::string DoubleT = "50\r15\r5\r20\r30\r15\r5\r100\rnn";

// 30 by 60 cm over 10 m, under 16 kN/m.
void LeaveLoadedGirder(const Workplace& place) {
  place.Write("traegerl.1ft", "9.9\n.15\n10\n");
  // The later values follow from the section: area .3 * .6 = .18, moments of inertia .3 * .6^3 /
  // 12 = .0054 and .6 * .3^3 / 12 = .00135. Another section must change them here and in
  // egbinder.1ft.
  place.Write("quer1.1ft", "1\n1\n1 ---\n10\n0\n0\n0\n30\n0\n0\n0\n60\n4.5\n.18\n.0054\n.00135\n");
  place.Write("egbinder.1ft", "45\n.0054\n.00135\n60\n30\n10\n4.5\n");
  std::string forces = "0\n80\n0\n80\n200\n5\n";
  // One line a metre with the moment 16 / 2 * x * (10 - x) and the shear force 80 - 16 * x: 0 and
  // 80 at x = 0, 200 and 0 at x = 5, 0 and -80 at x = 10. The 80, 200 and 5 above belong to the
  // same beam and must change with it.
  for (int x = 0; x <= 10; ++x) forces += Format("{}{}{}\n", x, 8 * x * (10 - x), 80 - 16 * x);
  place.Write("schnitgr.1ft", forces);
}

Job SubMenuJob() {
  return {.Name = "GirderMenu",
          .Program = "dv-1ft-m",
          .Keys = "7\r6n\re",
          .Reads = {"drucker.sys", "SCR-MODI.SYS"}};
}

Job SingleSectionJob() {
  const std::string forces = "400\r150\r-50\r" + Confirm;
  const std::string results = AnyKey + "01\r01\r" + AnyKey;
  return {
      .Name = "SingleSection",
      .Program = "dv-quer2",
      .Keys =
          AnyKey + DoubleT + "j" + AnyKey + "j" + B25Bst420 + forces + results + Print + ProposedSymbol + "e",
      .Prints = "Schubbemessung",
      .Reads = {"quer2.1ft", "schnitt2.1ft", "SCR-MODI.SYS"},
  };
}

// The two key parameters go together: type 3 comes without inner sections, while 4 with 3 brings
// one more between the first and the last.
Job SectionsJob(const std::string& name, const std::string& type, const std::string& inner_sections) {
  return {
      .Name = name,
      .Program = "dv-quer1",
      .Keys = AnyKey + Span10 + type + Confirm + Print + AnyKey + Rectangle(30, 60) + "n" + inner_sections +
              AnyKey + DoubleT + "j" + AnyKey + ProposedSymbol + "e",
      .Prints = "BinderEigengewicht",
      .Reads = {"traegerl.1ft", "quer2.1ft"},
  };
}

Job ForcesJob() {
  // Loads of the kinds 1, 3, 4, 5 and 6, each closed by an extra Return. Kind 2 comes from the
  // stored eg-last.1ft, and the 0 of EndOfLoads ends the list.
  const std::string loads = "1\r50\r4\r\r3\r20\r6\r\r4\r5\r3\r2\r\r5\r1\r3\r\r6\r4\r2\r\r";
  return {
      .Name = "GirderForces",
      .Program = "dv-einft",
      .Keys = AnyKey + "1\r0\r" + Span10 + Confirm + loads + EndOfLoads + AnyKey + AnyKey + Print + "e",
      .Prints = "Max.Feld-Moment",
      .Reads = {"traegerl.1ft", "eg-last.1ft", "SCR-MODI.SYS"},
      .Prepare = [](const Workplace& place) { place.Write("eg-last.1ft", " 2    4.50   0.00   0.00\n"); },
  };
}

Job DesignJob(const std::string& name, bool prints) {
  // Without a printout six more keys are needed, three of them in table_and_results; with one they
  // would be taken as answers to later questions.
  const std::string pause = prints ? "" : AnyKey;
  const std::string table_and_results = pause + pause + pause;
  return {
      .Name = name,
      .Program = "dv-bem1f",
      .Keys = DesignStart() + AnyKey + "02\r01\r" + (prints ? Print : NoPrint) + AnyKey + table_and_results +
              "j\r20\r15\r" + Confirm + pause + "j\r" + Confirm + pause + pause + "e",
      .Prints = prints ? "Montage Fertigteilbalken" : "",
      .Reads = {"traegerl.1ft", "schnitt2.1ft", "schnitgr.1ft", "quer1.1ft", "egbinder.1ft"},
      .Prepare = LeaveLoadedGirder,
  };
}

}  // namespace

std::vector<Job> GirderJobs() {
  return {
      SubMenuJob(),
      SingleSectionJob(),
      SectionsJob("GirderDoublePitch", "3\r", ""),
      SectionsJob("GirderFreeForm", "4\r3\r", "4\r" + Confirm + DoubleT + "n"),
      ForcesJob(),
      DesignJob("GirderDesignPrinted", true),
      DesignJob("GirderDesignShown", false),
  };
}

}  // namespace dravok
