#include "tests/jobs/job.h"

namespace dravok {

std::vector<Job> AllJobs() {
  const std::vector<std::vector<Job>> families{
      BarListJobs(), BearingJobs(),    ColumnJobs(), ContactPlateJobs(), CorbelJobs(),
      FacadeJobs(),  FoundationJobs(), GirderJobs(), ShellJobs(),        StairJobs(),
      ColumnJobs(),
      FrameJobs(),
  };
  std::vector<Job> jobs;
  for (const std::vector<Job>& family : families) jobs.insert(jobs.end(), family.begin(), family.end());
  return jobs;
}

}  // namespace dravok
