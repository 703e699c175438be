/*
 * Builds two jobs each for tovis2 and polyf: one types its system in, the other loads a stored one
 * and corrects it. A job's keys are joined in the order in which the program asks, so one Return
 * too many or too few shifts the answers behind it. The corrected jobs leave their input files
 * through Prepare.
 */
#include "tests/jobs/frame_keys.h"
#include "tests/jobs/job.h"

namespace dravok {
namespace {

using namespace frame_keys;

Job TypedPortal() {
  // Three saves under the one name A, each sent as 1, Return, A, Return; NoSaving sends three bare
  // Returns.
  const std::string saved = File("A") + File("A") + File("A");
  const std::string both_orders = "1\r" + Pictures + "1\r" + Pictures;
  return {.Name = "FrameTyped",
          .Program = "tovis2",
          .Keys = Start + HalfPortal + PortalLoads + RightLeg + "1\r\r" + saved + both_orders + Finish,
          .Prints = "Theorie 2. Ordnung"};
}

// SCR-MODI.SYS is not among its files: without that one TOVIS2 ends, as its own test shows.
Job CorrectedBeam() {
  const std::string groups = "\r1\r1\r5\r7\r8\r9\r10\r\r";
  const std::string header = "1,4\r1\r3\r92\r" + File("BALKEN") + "\r";
  const std::string hinges = "2\r1\r\r2,1,1,1\r1,1,0\r\r";
  const std::string loads = "2\r5,10,0\r\r2\r-3\r\r1-2\r4,8,0,0\r8,4,1,1\r\r";
  const std::string settlement = "1\r\r10\r\r1\r3,0,.001,0\r\r";
  const std::string on_screen = "2\r\r\r" + Pictures + "\r";
  const std::string second_case = "1\r\r\r1\r2\r3\r\r\r1\r1,0,0,.001\r\r1\r\r\r1\r" + Pictures + "\r";
  return {.Name = "FrameCorrected",
          .Program = "tovis2",
          .Keys = LoadBeam + groups + header + hinges + loads + settlement + "2\r" + Repeat("\r", 7) + "\r" +
                  NoSaving + on_screen + second_case + Finish,
          .Prints = "Zwangsverformung",
          .Reads = {"BALKEN--.SYS", "BALKEN--.BEL", "BALKEN--.KO3"},
          .Prepare = [](const Workplace& place) {
            WriteBeam(place);
            place.Write("BALKEN--.KO3", "\"Büro Nord\"\n");
          }};
}

Job TypedPolygon() {
  return {.Name = "PolygonTyped",
          .Program = "polyf",
          .Keys = PolygonSetup + Angle + "2\r\r\r\r" + File("L") + "1\r\r\r\r",
          .Prints = "Gauss - Flessner"};
}

Job CorrectedPolygon() {
  // Keil is typed here and does not stand in the stored file, whose texts are a to d, so on the
  // printout it shows that the correction was taken.
  const std::string correction = "1\r1\r2\r3\r\r2\rKeil\r\r3\r0,2\r\r1\r2,1\r\r";
  return {.Name = "PolygonCorrected",
          .Program = "polyf",
          .Keys = "1\r3\rC\r\r" + File("KEIL") + "\r" + correction + "1\r\r\r2\r\r\r\r\r\r",
          .Prints = "Keil",
          .Reads = {"KEIL----.SYS"},
          .Prepare = [](const Workplace& place) {
            // A triangle: three numbered points at 0,0, 1,0 and 0,1, then three edges as pairs of
            // point numbers, 1-2, 2-3 and 3-1.
            place.Write("KEIL----.SYS",
                        "\"a\"\"b\"\"c\"\"d\"\n3\n1 0 0\n2 1 0\n3 0 1\n3\n1\n2\n2\n3\n3\n1\n");
          }};
}

}  // namespace

std::vector<Job> FrameJobs() {
  return {TypedPortal(), CorrectedBeam(), TypedPolygon(), CorrectedPolygon()};
}

}  // namespace dravok
