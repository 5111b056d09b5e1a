// The tuning range as a picture: on the left the SWR circle's loads on a Smith
// chart normalised to R3, the matched ones filled and the unmatched hollow in a
// second colour; on the right the C1 and C2 that match the circle's loads
// against their phase, on two axes, retuned at the chart's own
// kRangeChartPhases phases however few loads the report has: the solution the
// range keeps (C2 nearest the design's) bold, the other solution thin where
// the load has two, a gap in the lines and a mark where the kept one passes
// from one solution to the other, and gaps where no pair matches. A load
// measured in place of the circle is its one load.
#pragma once

#include "analysis/tuning_range.hpp"
#include "cli/range/range_output.hpp"
#include "plot/smith_figure.hpp"

namespace pilnet::cli {

// Half a degree apart.
inline constexpr int kRangeChartPhases = 720;

plot::SmithFigure range_chart(const analysis::TuningRange& r, const RangeAsked& asked = {});

}  // namespace pilnet::cli
