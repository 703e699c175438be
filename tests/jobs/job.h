// Small but whole jobs for every program. The suite's tests run them as they are, with answers swapped
// for random ones, and with the files that they read damaged.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/harness/workplace.h"

namespace dravok {

struct Job {
  std::string Name;  // letters and digits, for the test's name
  std::string Program;
  // From the program's start to its end, in a directory fresh from the launcher.
  std::string Keys;
  // A text on its printout; empty if it prints nothing.
  std::string Prints;
  // The files that it reads.
  std::vector<std::string> Reads;
  // Leaves the files that a fresh directory lacks; may be empty.
  std::function<void(const Workplace&)> Prepare;
};

inline void PrintTo(const Job& job, std::ostream* out) {
  *out << job.Name;
}

std::vector<Job> AllJobs();

std::vector<Job> BarListJobs();
std::vector<Job> BearingJobs();
std::vector<Job> ColumnJobs();
std::vector<Job> ContactPlateJobs();
std::vector<Job> CorbelJobs();
std::vector<Job> FacadeJobs();
std::vector<Job> FoundationJobs();
std::vector<Job> FrameJobs();
std::vector<Job> GirderJobs();
std::vector<Job> ShellJobs();
std::vector<Job> StairJobs();

}  // namespace dravok
