// The command line's exact analysis on the reference design: one whole network
// analysis as design reports it, a 100,000-point sweep and its writing as a
// table and as CSV, and the whole design command in-process.
#include <benchmark/benchmark.h>

#include <sstream>

#include "analysis/design_point.hpp"
#include "analysis/network_analysis.hpp"
#include "analysis/sweep.hpp"
#include "cli/run_cli.hpp"
#include "cli/sweep/sweep_output.hpp"
#include "model/operating_point.hpp"
#include "plot/linked_drawing.hpp"

namespace pilnet {
namespace {

const DesignState kReference = design_from({3.5L, 400, 2000, 50, 135, 60, 200}, nullptr);

// Stresses at full power, Q, harmonics 2 to 5 and the 2:1 band edges.
void BM_NetworkAnalysis(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(analysis::analyse_network(kReference));
}
BENCHMARK(BM_NetworkAnalysis);

void BM_Sweep100000Points(benchmark::State& state) {
  const analysis::Network n = analysis::tuneup_network_of(kReference);
  for (auto _ : state) {
    benchmark::DoNotOptimize(analysis::sweep(n, 3.5 / 1.1, 3.5 * 1.1, 100000, 5000));
  }
}
BENCHMARK(BM_Sweep100000Points)->Unit(benchmark::kMillisecond);

// Parsing, the design, the analysis and the JSON text, without the process.
void BM_DesignJsonCommand(benchmark::State& state) {
  const char* argv[] = {"pilnet", "design", "3.5", "400", "2000",
                        "50",     "135",    "60",  "200", "--json"};
  plot::LinkedDrawing drawing;
  for (auto _ : state) {
    std::ostringstream out, err;
    benchmark::DoNotOptimize(cli::run_cli(10, argv, out, err, drawing));
  }
}
BENCHMARK(BM_DesignJsonCommand)->Unit(benchmark::kMicrosecond);

// The 100,000-point sweep written as the table and as CSV: the table's text
// should cost no more than the CSV's.
void BM_SweepWritten(benchmark::State& state) {
  const analysis::DesignSweep swept = analysis::sweep_design(
      operating_point({3.5L, 400, 2000, 50, 135, 60, 200}), 3.5 / 1.1, 3.5 * 1.1, 100000);
  const auto format = static_cast<cli::SweepFormat>(state.range(0));
  for (auto _ : state) {
    std::ostringstream out;
    cli::write_sweep(out, swept, format);
    benchmark::DoNotOptimize(out.tellp());
  }
}
BENCHMARK(BM_SweepWritten)
    ->Arg(static_cast<int>(cli::SweepFormat::Table))
    ->Arg(static_cast<int>(cli::SweepFormat::Csv))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pilnet

BENCHMARK_MAIN();
