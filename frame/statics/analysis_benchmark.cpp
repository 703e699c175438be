// One pass over the reference frame beside LAPACK's solver for a band of the same size. README.md says
// how to build it.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/statics/analysis.h"
#include "frame/statics/reference_frame.h"

extern "C" void dpbsv_(const char* triangle, const int* size, const int* diagonals, const int* right_sides,
                       double* band, const int* width, double* values, const int* values_size, int* info,
                       size_t triangle_length);

namespace dravok::frame {
namespace {

// From the model to the end forces. The time is to grow with the number of storeys, and no faster.
void AnalysisPass(benchmark::State& state) {
  const ReferenceFrame frame(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto round : state) {
    const auto results =
        AnalyseFrame(frame.System, frame.Loads, NumberDegreesOfFreedom(frame.System, frame.Loads));
    if (!results) return state.SkipWithError("singular");
    state.counters["sway_m"] = (*results)[frame.TopLeftMember() - 1].EndDisplacements[3];
  }
}

void LapackBandSolver(benchmark::State& state) {
  const ReferenceFrame frame;
  const Numbering numbering = NumberDegreesOfFreedom(frame.System, frame.Loads);
  const int diagonals = numbering.B - 1;
  const int right_sides = 1;
  std::vector<double> full_band(static_cast<size_t>(numbering.F) * numbering.B, -1);
  for (size_t diagonal = 0; diagonal < full_band.size(); diagonal += numbering.B) {
    full_band[diagonal] = 2 * numbering.B;
  }

  for ([[maybe_unused]] auto round : state) {
    state.PauseTiming();
    std::vector<double> band = full_band;
    std::vector<double> values(numbering.F, 1);
    state.ResumeTiming();
    int info = 0;
    dpbsv_("L", &numbering.F, &diagonals, &right_sides, band.data(), &numbering.B, values.data(),
           &numbering.F, &info, 1);
    if (info != 0) return state.SkipWithError("not positive definite");
  }
}

BENCHMARK(AnalysisPass)->ArgName("storeys")->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(LapackBandSolver)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravok::frame

BENCHMARK_MAIN();
