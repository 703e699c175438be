#include "tests/jobs/job.h"

namespace dravok {

std::vector<Job> CorbelJobs() {
  const std::string loops = "1\r\r2\r\r";
  const std::string print_and_end = "2\rj\r4711\rK1\rHalle\r\r0\r";
  // Return stands for "any key" too, so that every answer can be swapped by itself.
  return {
      {
          .Name = "CorbelByStrutAndTie",
          .Program = "dv-konso",
          .Keys = "\rS1\rB2\r4\r5\r\r300\r30\r20\r50\r\r\r\r" + loops + print_and_end,
          .Prints = "Konsolbedingung erfüllt",
          .Reads = {"drucker.sys", "SCR-MODI.SYS", "drucken.1ft", "briefkopf.txt"},
      },
      {
          .Name = "CorbelByBending",
          .Program = "dv-konso",
          .Keys = "\rS1\rB2\r2\r4\r\r100\r30\r60\r50\r\r20\r\r\r" + loops + print_and_end,
          .Prints = "Bewehrungsgrad",
      },
  };
}

}  // namespace dravok
