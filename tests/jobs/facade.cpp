#include "tests/jobs/job.h"

namespace dravok {
namespace {

void StoreOrder(const Workplace& place) {
  place.Write("AUFTRAG.FAS", "\"7\"\"Schule\" 10  35  1.31 \n\"123\"\"Rathaus\" 12  45  1.88 \n");
  place.Write(
      "FAS-POS.123",
      "\"F1\" 2  .12  3  2.5  .12  .1  .1  1  1  .085 \n\"F2\" 3  .12  6  2  .14  0  .1  0  0  .105 \n");
}

}  // namespace

std::vector<Job> FacadeJobs() {
  // Return stands for "any key" too, so that every answer can be swapped by itself.
  const std::string confirm_and_view = "\r\r\r";
  const std::string single_panel = "1\rF1\r2\r.12\r3\r2.5\r1\r1\r.12\r.085\r.1\r.1\r" + confirm_and_view;
  const std::string band = "3\rF2\r3\r.12\r6\r2\r0\r0\r.14\r.105\r.1\r0\r" + confirm_and_view;
  const std::string lists = "\rj\r\r123\rj\r\rj\r\r123\rn\r\r";
  const std::string stored_position = "4\rF1\r" + Repeat("\r", 10) + confirm_and_view;
  return {
      {
          .Name = "FacadeNewOrder",
          .Program = "dv-fassa",
          .Keys = "\r\r\r123\rRathaus\rj\r12\r1\r2.5\r45\r1.88\r2\r" + single_panel + band + "11\r",
          .Prints = "FASSADENBAND",
          .Reads = {"drucker.sys", "SCR-MODI.SYS", "briefkopf.txt"},
      },
      {
          .Name = "FacadeStoredOrder",
          .Program = "dv-fassa",
          .Keys = "\r" + lists + "\r\r123\rj\r" + Repeat("\r", 6) + stored_position + "11\r",
          .Prints = "LISENE",
          .Reads = {"AUFTRAG.FAS", "FAS-POS.123"},
          .Prepare = StoreOrder,
      },
  };
}

}  // namespace dravok
