/*
 * Builds two jobs for dv-trepp that share their closing keys: one types the stair's values, the
 * other takes the stored ones by Returns alone.
 */
#include "tests/jobs/job.h"

namespace dravok {

std::vector<Job> StairJobs() {
  const std::string totals = "3.9\r2.45\r\r";
  const std::string treads = "0\r.25\r0\r14\r\r" + Repeat("\r", 6);
  const std::string risers = ".2\r0\r.15\r\r" + Repeat("\r", 5);
  const std::string supports = ".22\r.12\r.1\r\r.26\r0\r0\r\r\r";
  const std::string design = ".2\r1.5\r.3\r5\r\r2\r5\r\r  ";
  const std::string print_and_end = "j\r4711\rT1\rTreppenhaus\r\r  \r";
  // A Return takes the stored value, so the number of Returns must match the questions asked. The
  // eight added below, with two blanks, are as many as design sends.
  const std::string stored_geometry = Repeat("\r", 23);
  return {
      {
          .Name = "StairSolved",
          .Program = "dv-trepp",
          .Keys = " " + totals + treads + risers + supports + design + print_and_end,
          .Prints = "Auflager: Konsol - Bemessung",
      },
      {
          .Name = "StairStored",
          .Program = "dv-trepp",
          .Keys = " " + stored_geometry + Repeat("\r", 8) + "  " + print_and_end,
          .Prints = "Vorschlag: oben Matte R",
          .Reads = {"drucker.sys", "SCR-MODI.SYS", "drucken.1ft", "briefkopf.txt", "treppe.dat",
                    "treppe.bem"},
      },
  };
}

}  // namespace dravok
