// The field model of the coil, as the coil command, design's windings and
// the build sheet's coils use it: one apparent impedance, the resonances of
// one coil, one tap placed, a coil wound by its apparent inductance, and the
// worked build sheet's two coils wound and tapped for its ten bands, all the
// coil work of that sheet.
#include <benchmark/benchmark.h>

#include "coil/apparent_coil.hpp"
#include "coil/field_tap.hpp"
#include "coil/wound_coil.hpp"

namespace pilnet::coil {
namespace {

const Winding kL1{75, 2.6, 5.2};
const Winding kL2{50, 3, 4.5};

// The worked sheet's L1 as it is wound today, 61.69 turns.
const WoundCoil& sheet_l1() {
  static const WoundCoil coil = *WoundCoil::of({{kL1, 61.69}});
  return coil;
}

// One apparent impedance of the tapped L1 at a new frequency: the crowding's
// share of that frequency and one solve of the circuit.
void BM_FieldApparentImpedance(benchmark::State& state) {
  const TapPoint tap{0, 9.25, 0};
  double f = 14.175;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sheet_l1().apparent(f, tap));
    f += 1e-6;
  }
}
BENCHMARK(BM_FieldApparentImpedance)->Unit(benchmark::kMillisecond);

// The resonances of one coil: the whole L1's self-resonance, found at
// itself, and the tapped coil's poles and its shorted turns' loop.
void BM_FieldResonances(benchmark::State& state) {
  const TapPoint tap{0, 9.25, 0};
  for (auto _ : state) {
    benchmark::DoNotOptimize(sheet_l1().self_resonance_mhz());
    benchmark::DoNotOptimize(sheet_l1().poles(14.175, tap));
    benchmark::DoNotOptimize(sheet_l1().shorted_loop_mhz(sheet_l1().field().at(14.175), tap));
  }
}
BENCHMARK(BM_FieldResonances)->Unit(benchmark::kMillisecond);

// One tap placed on L1 for 20 m, with its figures at the band's edges and
// centre, its poles and its loop.
void BM_FieldTapPlacement(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(tap_for_band(sheet_l1(), 6.4869, {14, 14.175, 14.35}, 0));
  }
}
BENCHMARK(BM_FieldTapPlacement)->Unit(benchmark::kMillisecond);

// L1 wound for 160 m's 59.231 uH at 1.9 MHz by its apparent inductance.
void BM_FieldWindCoil(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(WoundCoil::wound({}, kL1, 59.231, 1.9));
}
BENCHMARK(BM_FieldWindCoil)->Unit(benchmark::kMillisecond);

// The worked sheet's coils: each wound for 160 m, then tapped for the other
// nine bands.
void BM_FieldSheetCoils(benchmark::State& state) {
  const struct {
    BandEdges edges;
    double l1_uh, l2_uh;
  } bands[] = {
      {{1.8, 1.9, 2}, 59.231, 7.2543},
      {{3.5, 3.75, 4}, 30.011, 3.6755},
      {{5.3515, 5.359, 5.3665}, 21.000, 2.5720},
      {{7, 7.15, 7.3}, 15.740, 1.9277},
      {{10.1, 10.125, 10.15}, 11.115, 1.3613},
      {{14, 14.175, 14.35}, 6.4869, 0.9724},
      {{18.068, 18.118, 18.168}, 4.0846, 0.7607},
      {{21, 21.225, 21.45}, 2.9456, 0.6494},
      {{24.89, 24.94, 24.99}, 2.1728, 0.5527},
      {{28, 28.85, 29.7}, 1.5451, 0.4778},
  };
  for (auto _ : state) {
    for (const bool l1 : {true, false}) {
      const auto coil = WoundCoil::wound({}, l1 ? kL1 : kL2, l1 ? bands[0].l1_uh : bands[0].l2_uh,
                                         bands[0].edges.centre_mhz);
      for (const auto& b : bands) {
        benchmark::DoNotOptimize(tap_for_band(*coil, l1 ? b.l1_uh : b.l2_uh, b.edges, 0));
      }
    }
  }
}
BENCHMARK(BM_FieldSheetCoils)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pilnet::coil

BENCHMARK_MAIN();
