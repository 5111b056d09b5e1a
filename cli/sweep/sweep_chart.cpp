#include "cli/sweep/sweep_chart.hpp"

#include <cmath>

#include "analysis/design_point.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/report_text.hpp"

namespace pilnet::cli {
namespace {

std::string mhz(double f) {
  return fig(f) + " MHz";
}

// The shaded 2:1 band over the swept span: an edge beyond the span, or none
// within the band search, leaves the shade running to the span's end,
// unlabelled there, so that no label stands where its frequency is not.
std::optional<plot::Shade> band_shade(const analysis::BandEdges& band, double from, double to) {
  const double low = band.low_mhz.value_or(-INFINITY), high = band.high_mhz.value_or(INFINITY);
  if (high < from || low > to) return std::nullopt;
  plot::Shade shade{std::max(low, from), std::min(high, to), {}, {}};
  if (low >= from) shade.from_label = mhz(low);
  if (high <= to) shade.to_label = mhz(high);
  return shade;
}

}  // namespace

plot::StackedChart sweep_chart(const analysis::DesignSweep& sweep) {
  const DesignState& s = sweep.at.design;
  plot::StackedChart c;
  c.title = inputs_title(s);
  const double from = sweep.rows.front().f_mhz, to = sweep.rows.back().f_mhz;
  c.x = {.label = "Frequency", .unit = "MHz", .min = from, .max = to};
  c.top.y = {.label = "Impedance at the anode", .unit = "\u03A9"};
  c.top.series = {{"R", {}}, {"X", {}}, {"|Z|", {}}};
  c.bottom.y = {.label = "SWR against R1 " + fig(analysis::value_of(s.R1)) + " \u03A9",
                .min = 1,
                .max = kSweepChartSwrCeiling};
  c.bottom.series = {{"SWR", {}}};
  for (const analysis::SweepPoint& p :
       analysis::sweep_design(sweep.at, from, to, kSweepChartPoints).rows) {
    c.x_values.push_back(p.f_mhz);
    c.top.series[0].y.push_back(p.z.real());
    c.top.series[1].y.push_back(p.z.imag());
    c.top.series[2].y.push_back(std::abs(p.z));
    // An infinite SWR is off the top like any above the ceiling, not a gap.
    c.bottom.series[0].y.push_back(std::isinf(p.swr) ? 2 * kSweepChartSwrCeiling : p.swr);
  }
  if (sweep.band_2to1) {
    if (const auto shade = band_shade(*sweep.band_2to1, from, to))
      c.bottom.shades.push_back(*shade);
  }
  c.markers.push_back({analysis::value_of(s.F), "F " + mhz(analysis::value_of(s.F))});
  return c;
}

}  // namespace pilnet::cli
