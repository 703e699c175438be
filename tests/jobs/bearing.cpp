#include "tests/jobs/job.h"

namespace dravok {

std::vector<Job> BearingJobs() {
  const std::string support = "35\r30\r20\r25\r\r";
  const std::string with_dowel = "1\r2\r\r" + support + "150\r10\r.5\r\r4\r5\r\r\r\r";
  const std::string chosen_size = "100\r120\r\r\r\r\r\r";
  const std::string too_heavy = "2\r15\r\r" + support + "900\r0\r.02\r\r\r";
  const std::string print = "3\rj\r4711\rL1\rHalle\r\r";
  return {
      {
          .Name = "Bearing",
          .Program = "dv-lager",
          .Keys = "\r" + with_dowel + chosen_size + print + "0\r",
          .Prints = "mit Bohrung",
          .Reads = {"drucker.sys", "SCR-MODI.SYS", "drucken.1ft", "briefkopf.txt", "Lager1.krv"},
      },
      {
          .Name = "BearingCorrected",
          .Program = "dv-lager",
          .Keys = "\r" + too_heavy + print + "2\r" + with_dowel + chosen_size + "1\r\r" + too_heavy + "0\r",
          .Prints = "keine Lagerbemessung",
          .Reads = {"Lager1.krv"},
      },
  };
}

}  // namespace dravok
