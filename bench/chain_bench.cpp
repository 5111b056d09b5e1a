// The whole calculation chain of one design-loop pass on the reference design.
#include <benchmark/benchmark.h>

#include "model/chain.hpp"

namespace pilnet {
namespace {

void BM_ChainOnReferenceDesign(benchmark::State& state) {
  DesignState s;
  s.F = 3.5L;
  s.P = 400;
  s.V = 2000;
  s.R3 = 50;
  s.THETA = 135;
  s.BETA = 60;
  s.QI = 200;
  for (auto _ : state) {
    run_calculation_chain(s);
    benchmark::DoNotOptimize(s);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ChainOnReferenceDesign);

}  // namespace
}  // namespace pilnet

BENCHMARK_MAIN();
