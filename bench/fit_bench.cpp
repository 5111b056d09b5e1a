// The tank fit on a 201-point sweep, 2.5 to 5 MHz, of the reference design
// (3.5 400 2000 50 135 60 200) built with L1 1.5 and C1 0.8 times its values
// and coils of Q 150, as a Touchstone file would hold it: the file read, and
// the fit with one Q and with one for each coil.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "analysis/design_point.hpp"
#include "analysis/tank_fit.hpp"
#include "formats/touchstone_reader.hpp"
#include "model/operating_point.hpp"

namespace pilnet::analysis {
namespace {

const OperatingPoint& reference() {
  static const OperatingPoint at = operating_point({3.5L, 400, 2000, 50, 135, 60, 200});
  return at;
}

TankSweep misbuilt_sweep() {
  Network n = network_of(reference().design);
  n.l1_uh *= 1.5;
  n.c1_pf *= 0.8;
  n.qi = 150;
  std::vector<double> f;
  for (int i = 0; i < 201; ++i) f.push_back(2.5 + 2.5 * i / 200);
  return {output_s11(n, f, value_of(reference().design.R1), 50), 50};
}

std::string touchstone_text(const TankSweep& s) {
  std::string text = "! a cold-tuned tank\n# Hz S RI R 50\n";
  for (const OutputPoint& p : s.points) {
    char line[96];
    std::snprintf(line, sizeof line, "%.17g %.17g %.17g\n", p.f_mhz * 1e6, p.s11.real(),
                  p.s11.imag());
    text += line;
  }
  return text;
}

void BM_ReadTouchstone201(benchmark::State& state) {
  const std::string text = touchstone_text(misbuilt_sweep());
  for (auto _ : state) benchmark::DoNotOptimize(formats::read_touchstone(text, 1));
}
BENCHMARK(BM_ReadTouchstone201);

void fit(benchmark::State& state, QFit q) {
  const TankSweep sweep = misbuilt_sweep();
  TankFitOptions o;
  o.q = q;
  std::size_t iterations = 0;
  for (auto _ : state) {
    const TankFit f = fit_tank(reference(), sweep, o);
    iterations = f.fitted ? f.fitted->iterations : 0;
    benchmark::DoNotOptimize(f);
  }
  state.counters["iterations"] = static_cast<double>(iterations);
}

void BM_FitTank201OneQ(benchmark::State& state) {
  fit(state, QFit::One);
}
BENCHMARK(BM_FitTank201OneQ)->Unit(benchmark::kMillisecond);

void BM_FitTank201EachCoil(benchmark::State& state) {
  fit(state, QFit::EachCoil);
}
BENCHMARK(BM_FitTank201EachCoil)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pilnet::analysis

BENCHMARK_MAIN();
