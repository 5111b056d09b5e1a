// One match solve: C1 and C2 for a load of the SWR 2 circle around the
// reference design (3.5 400 2000 50 135 60 200), its coils fixed.
#include <benchmark/benchmark.h>

#include "analysis/match.hpp"

namespace pilnet::analysis {
namespace {

Network reference_design() {
  Network n;
  n.c1_pf = 73.4029;
  n.l1_uh = 32.1542;
  n.c2_pf = 685.479;
  n.l2_uh = 3.93806;
  n.load = 50;
  n.qi = 200;
  return n;
}

void BM_MatchOneLoad(benchmark::State& state) {
  const Network n = reference_design();
  const Complex load{40, -30};  // SWR 2, phase 270 degrees
  for (auto _ : state) benchmark::DoNotOptimize(match(n, load, 3.5, 5000));
}
BENCHMARK(BM_MatchOneLoad);

}  // namespace
}  // namespace pilnet::analysis

BENCHMARK_MAIN();
