// The whole build sheet of the worked example (400 2000 50 135 60 200,
// cout 12 pF, tune 10-250 pF, load 50-1500 pF, 210-degree conduction): ten
// bands, three edges, R3 and 36 phases of the SWR 2 circle at each, some
// 1,100 match solves, with the Pi phase raised on five bands until every load
// of the circle has the tune minimum. And the same without a tune range, so
// without the raising; and with both coils wound (L1 on 75 mm of 2.6 mm wire
// spaced a diameter, L2 on 50 mm of 3 mm wire at 1.5 diameters) and tapped
// for every band.
#include <benchmark/benchmark.h>

#include "analysis/build_sheet.hpp"

namespace pilnet::analysis {
namespace {

constexpr DesignInputs kReference{0, 400, 2000, 50, 135, 60, 200};

BuildOptions worked_example() {
  BuildOptions o;
  o.cout_pf = 12;
  o.tune_pf = Span{10, 250};
  o.load_pf = Span{50, 1500};
  o.conduction_deg = 210;
  return o;
}

void run(benchmark::State& state, const BuildOptions& o) {
  std::size_t loads = 0;
  for (auto _ : state) {
    const BuildSheet sheet = build_sheet(kReference, all_bands(), o);
    loads = 0;
    for (const BuildBand& b : sheet.bands) {
      for (const BuildEdge& e : b.edges) loads += 1 + e.circle.size();
    }
    benchmark::DoNotOptimize(sheet);
  }
  state.counters["loads"] = static_cast<double>(loads);
}

void BM_BuildSheet(benchmark::State& state) {
  run(state, worked_example());
}
BENCHMARK(BM_BuildSheet)->Unit(benchmark::kMillisecond);

void BM_BuildSheetWithoutTuneRange(benchmark::State& state) {
  BuildOptions o = worked_example();
  o.tune_pf.reset();
  run(state, o);
}
BENCHMARK(BM_BuildSheetWithoutTuneRange)->Unit(benchmark::kMillisecond);

void BM_BuildSheetWithCoils(benchmark::State& state) {
  BuildOptions o = worked_example();
  o.l1_coil = coil::Winding{75, 2.6, 5.2};
  o.l2_coil = coil::Winding{50, 3, 4.5};
  run(state, o);
}
BENCHMARK(BM_BuildSheetWithCoils)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pilnet::analysis

BENCHMARK_MAIN();
