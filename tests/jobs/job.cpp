/*
 * Joins the families' lists into one, in the order written here, which decides the job that a
 * search for the first match, such as PrintingJob's, finds.
 */
#include "tests/jobs/job.h"

namespace dravok {

std::vector<Job> AllJobs() {
  const std::vector<std::vector<Job>> families{
      BarListJobs(),    BearingJobs(), ColumnJobs(), ContactPlateJobs(), CorbelJobs(), FacadeJobs(),
      FoundationJobs(), FrameJobs(),   GirderJobs(), ShellJobs(),        StairJobs(),
  };
  std::vector<Job> jobs;
  for (const std::vector<Job>& family : families) jobs.insert(jobs.end(), family.begin(), family.end());
  return jobs;
}

}  // namespace dravok
