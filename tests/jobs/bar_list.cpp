#include "tests/jobs/job.h"

namespace dravok {
namespace {

void StoreList(const Workplace& place) {
  place.Write("POS1.lis", R"("4711"
"Halle"
"Meier"
"BSt IV "
"B-12"
2
"1""20""8""3.00"
"2a""12""16""2.50"
)");
}

}  // namespace

std::vector<Job> BarListJobs() {
  const std::string new_list = "6\r4711\rHalle\rMeier\rB-12\r10\r4\r16\r5\r\r2a\r3\r18\r.5\r3\r8\r\r\r\r";
  const std::string correct = "2\r10\r4\r6.125\r\r\r  ";
  const std::string save = "1\r  c\rPOS1\r\r";
  const std::string load = "7\rc\rPOS1\r\rB-13\r  \r\r";
  const std::string extend = "8\r\r  \r1\r3\r7\r6\r1.2\r\r\r\r";
  const std::string put_out_and_end = "4\rj\r4711\rL1\rHalle\r\r5\r 9\r";
  return {
      {
          .Name = "BarListNew",
          .Program = "dv-stahl",
          .Keys = " " + new_list + correct + save + put_out_and_end,
          .Prints = "G E S A M T G E W I C H T",
          .Reads = {"SCR-MODI.SYS", "drucken.1ft", "briefkopf.txt"},
      },
      {
          .Name = "BarListLoaded",
          .Program = "dv-stahl",
          .Keys = " " + load + extend + put_out_and_end,
          .Prints = "B-13",
          .Reads = {"POS1.lis"},
          .Prepare = StoreList,
      },
  };
}

}  // namespace dravok
