#include "cli/range/range_chart.hpp"

#include <cmath>

#include "cli/output/inputs_text.hpp"
#include "cli/output/report_text.hpp"

namespace pilnet::cli {
namespace {

// C1 and C2 of a solution, or gaps.
double c1_of(const std::optional<analysis::Match>& m) {
  return m ? m->c1_pf : NAN;
}
double c2_of(const std::optional<analysis::Match>& m) {
  return m ? m->c2_pf : NAN;
}

// The circle retuned at the chart's own phases: the curves of C1 and C2, the
// chosen solution bold and the other thin beside it; where the choice passes
// from one solution to the other, a gap in every line and a mark, so that no
// line joins the two as if C1 swept through the values between them.
void draw_curves(plot::TwinAxisChart& c, const analysis::TuningRange& r) {
  c.left_series = {{"C1", {}}, {"C1, other solution", {}, true}};
  c.right_series = {{"C2", {}}, {"C2, other solution", {}, true}};
  c.mark_label = "solution changes";
  const auto add = [&](double phase, const analysis::RangeLoad& load) {
    c.x_values.push_back(phase);
    c.left_series[0].y.push_back(c1_of(load.match));
    c.left_series[1].y.push_back(c1_of(load.other));
    c.right_series[0].y.push_back(c2_of(load.match));
    c.right_series[1].y.push_back(c2_of(load.other));
  };
  const analysis::TuningRange fine = analysis::tuning_range(r.at, r.swr, kRangeChartPhases);
  std::optional<analysis::Branch> previous;
  const auto next = [&](double phase, const analysis::RangeLoad& load) {
    if (previous && load.branch && *previous != *load.branch) {
      const double between = (c.x_values.back() + phase) / 2;
      c.marks.push_back(between);
      add(between, {});
    }
    add(phase, load);
    previous = load.branch;
  };
  for (const analysis::RangeLoad& load : fine.loads) next(load.phase_deg, load);
  // The circle closes: phase 360 is phase 0's load.
  if (!fine.loads.empty()) next(360, fine.loads.front());
}

}  // namespace

plot::SmithFigure range_chart(const analysis::TuningRange& r, const RangeAsked& asked) {
  plot::SmithFigure f;
  f.title = inputs_title(r.at.design);
  f.smith.title = (asked.load_file.empty() ? "Loads at SWR " + fig(r.swr) + " around R3"
                                           : "The load measured at F, SWR " + fig(r.swr)) +
                  ", normalised to " + fig(r.reference_ohm) + " \u03A9";
  plot::PointSet matched{"matched", {}, true}, unmatched{"unmatched", {}, false};
  for (const analysis::RangeLoad& load : r.loads) {
    (load.match ? matched : unmatched).points.push_back(plot::reflection(load.z / r.reference_ohm));
  }
  matched.label += " (" + std::to_string(matched.points.size()) + ")";
  unmatched.label += " (" + std::to_string(unmatched.points.size()) + ")";
  // Both, even when one is empty: the legend says so, and the unmatched keep
  // the second colour.
  f.smith.sets = {matched, unmatched};

  // A measured load is one point of its SWR circle: the curves are that
  // circle's, so that they show how far C1 and C2 move as the load's phase does.
  f.twin.title =
      (asked.load_file.empty() ? "C1 and C2 that match each load to R1 "
                               : "C1 and C2 that match loads at SWR " + fig(r.swr) + " to R1 ") +
      fig(r.r1_ohm) + " \u03A9";
  f.twin.x = {.label = "Phase of the load's reflection", .unit = "\u00B0", .min = 0, .max = 360};
  f.twin.x.step = 45;
  f.twin.left = {.label = "C1", .unit = "pF"};
  f.twin.right = {.label = "C2", .unit = "pF"};
  draw_curves(f.twin, r);
  return f;
}

}  // namespace pilnet::cli
