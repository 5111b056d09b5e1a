// The sweep chart of the reference design (3.5 400 2000 50 135 60 200) over
// 1,001 frequencies, F / 1.1 to F * 1.1: R, X and |Z| above, SWR against R1
// below with the 2:1 band shaded, drawn in memory in each format.
#include <benchmark/benchmark.h>

#include <cmath>

#include "analysis/bandwidth.hpp"
#include "analysis/design_point.hpp"
#include "analysis/sweep.hpp"
#include "model/design_inputs.hpp"
#include "plot/render.hpp"

namespace pilnet {
namespace {

plot::StackedChart sweep_chart() {
  const DesignState s = design_from({3.5L, 400, 2000, 50, 135, 60, 200}, nullptr);
  const analysis::Network n = analysis::tuneup_network_of(s);
  const double r1 = analysis::value_of(s.R1);
  const double from = 3.5 / 1.1, to = 3.5 * 1.1;
  plot::StackedChart c;
  c.title =
      "F 3.5 MHz   P 400 W   V 2000 V   R3 50 \u03A9   THETA 135\u00B0   BETA 60\u00B0   QI 200";
  c.x = {.label = "Frequency", .unit = "MHz", .min = from, .max = to};
  c.top.y = {.label = "Impedance at the anode", .unit = "\u03A9"};
  c.top.series = {{"R", {}}, {"X", {}}, {"|Z|", {}}};
  c.bottom.y = {.label = "SWR against R1", .min = 1, .max = 5};
  c.bottom.series = {{"SWR", {}}};
  for (const analysis::SweepPoint& p : analysis::sweep(n, from, to, 1001, r1)) {
    c.x_values.push_back(p.f_mhz);
    c.top.series[0].y.push_back(p.z.real());
    c.top.series[1].y.push_back(p.z.imag());
    c.top.series[2].y.push_back(std::abs(p.z));
    c.bottom.series[0].y.push_back(p.swr);
  }
  const auto band = analysis::bandwidth_2to1(n, 3.5, r1);
  if (band && band->low_mhz && band->high_mhz) {
    c.bottom.shades.push_back({*band->low_mhz, *band->high_mhz, "3.3245 MHz", "3.6330 MHz"});
  }
  c.markers.push_back({3.5, "F 3.5 MHz"});
  return c;
}

void BM_SweepChart(benchmark::State& state, plot::Format format) {
  const plot::StackedChart chart = sweep_chart();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const plot::Rendering r = plot::render(chart, format);
    bytes = r.bytes.size();
    benchmark::DoNotOptimize(r);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_SweepChart, png, plot::Format::Png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SweepChart, svg, plot::Format::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SweepChart, pdf, plot::Format::Pdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pilnet

BENCHMARK_MAIN();
