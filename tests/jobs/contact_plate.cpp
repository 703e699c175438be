#include "tests/jobs/job.h"

namespace dravok {

std::vector<Job> ContactPlateJobs() {
  const std::string plate = "400\r400\r\r4\r20\r10\r20\r75\r\r250\rn\r200\r\r";
  const std::string bolts = "16\r2\r2\r\r340\r10\rw\r\r\r";
  const std::string thickness_and_weld = "20\r\r\r\r";
  return {{
      .Name = "ContactPlate",
      .Program = "dv-kontp",
      .Keys = "\r" + plate + bolts + thickness_and_weld + "1\r12\r\rj\r4711\rK1\rHalle\r\r\r3\r",
      .Prints = "12  Stück",
      .Reads = {"drucker.sys", "SCR-MODI.SYS", "drucken.1ft", "briefkopf.txt"},
  }};
}

}  // namespace dravok
