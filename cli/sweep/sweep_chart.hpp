// The sweep as a picture: R, X and |Z| at the anode above; below, the SWR
// against R1 clipped at 5, the 2:1 band shaded with its edges in MHz; F marked
// across both; the seven inputs in the title. The curves are the network
// analysed at the chart's own kSweepChartPoints frequencies over the sweep's
// span, however few rows the report has: a line drawn straight between two
// rows would pass nowhere near the SWR between them.
#pragma once

#include "analysis/sweep.hpp"
#include "plot/stacked_chart.hpp"

namespace pilnet::cli {

// The SWR panel's ceiling: beyond it a network is far from matched and the
// curve leaves the panel at its top.
inline constexpr double kSweepChartSwrCeiling = 5;

// Frequencies a curve is drawn through, in steps of a thousandth of the span:
// a few pixels on the widest picture.
inline constexpr int kSweepChartPoints = 1001;

plot::StackedChart sweep_chart(const analysis::DesignSweep& sweep);

}  // namespace pilnet::cli
