/*
 * Builds a job for the menu itself and one for dv-text. The second goes through the main choices
 * 1, 2 and 3, whose keys each have to end back at that choice, and leaves with 0; the e after it
 * ends the menu that then appears.
 */
#include "tests/jobs/job.h"
#include "tests/jobs/menu_keys.h"

namespace dravok {

std::vector<Job> ShellJobs() {
  const std::string refusals = "\r3\r0.7y";
  const std::string read_a_guide = "1\r7\rn\r\r31dxe0\r";
  const std::string print_the_notes = "2\rj\r\r\r\r\r";
  const std::string set_up = "3\r1\r0\r2\r0\r0\r4\r1\r5\r6\r1\r7\r2\r\r";
  return {
      {
          .Name = "Menu",
          .Program = "dv-start",
          .Keys = refusals + KeysToChoose("dv-bewst") + " e\re",
          .Reads = {"DV-MENU.DAT", "drucker.sys"},
      },
      {
          .Name = "GuidesAndSetUp",
          .Program = "dv-text",
          .Keys = "\r" + read_a_guide + print_the_notes + set_up + "0\re",
          .Prints = "ALLGEMEINE VORBEMERKUNGEN",
          .Reads = {"drucker.sys", "SCR-MODI.SYS", "drucken.1ft", "briefkopf.txt", "text-a.doc",
                    "text-1.doc"},
      },
  };
}

}  // namespace dravok
