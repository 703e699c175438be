#include "tests/jobs/job.h"

namespace dravok {

std::vector<Job> ColumnJobs() {
  const std::string section = "50\r30\r12,-\r10,\r\r";
  const std::string faces = "4\r20\r\r\r\r\r\r8\r16\r\r4\r\r\r\r\r";
  return {{
      .Name = "Column",
      .Program = "dv-bewst",
      .Keys = " " + section + faces + "j\r4711\rS1\rHalle\r\re\r",
      .Prints = "Stützenquerschnitt",
      .Reads = {"drucker.sys", "SCR-MODI.SYS", "drucken.1ft", "briefkopf.txt"},
  }};
}

}  // namespace dravok
