#include "cli/range/range_chart.hpp"

#include <cmath>

#include "cli/output/inputs_text.hpp"
#include "cli/output/report_text.hpp"

namespace pilnet::cli {

plot::SmithFigure range_chart(const analysis::TuningRange& r, const RangeAsked& asked) {
  plot::SmithFigure f;
  f.title = inputs_title(r.at.design);
  f.smith.title = (asked.load_file.empty() ? "Loads at SWR " + fig(r.swr) + " around R3"
                                           : "The load measured at F, SWR " + fig(r.swr)) +
                  ", normalised to " + fig(r.reference_ohm) + " \u03A9";
  plot::PointSet matched{"matched", {}, true}, unmatched{"unmatched", {}, false};
  f.twin.title = "C1 and C2 that match each load to R1 " + fig(r.r1_ohm) + " \u03A9";
  f.twin.x = {.label = "Phase of the load's reflection", .unit = "\u00B0", .min = 0, .max = 360};
  f.twin.x.step = 45;
  f.twin.left = {.label = "C1", .unit = "pF"};
  f.twin.right = {.label = "C2", .unit = "pF"};
  f.twin.left_series = {{"C1", {}}};
  f.twin.right_series = {{"C2", {}}};
  for (const analysis::RangeLoad& load : r.loads) {
    const plot::Reflection g = plot::reflection(load.z / r.reference_ohm);
    (load.match ? matched : unmatched).points.push_back(g);
    f.twin.x_values.push_back(load.phase_deg);
    f.twin.left_series[0].y.push_back(load.match ? load.match->c1_pf : NAN);
    f.twin.right_series[0].y.push_back(load.match ? load.match->c2_pf : NAN);
  }
  matched.label += " (" + std::to_string(matched.points.size()) + ")";
  unmatched.label += " (" + std::to_string(unmatched.points.size()) + ")";
  // Both, even when one is empty: the legend says so, and the unmatched keep
  // the second colour.
  f.smith.sets = {matched, unmatched};
  return f;
}

}  // namespace pilnet::cli
