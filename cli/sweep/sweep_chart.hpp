// The sweep as a picture: R, X and |Z| at the anode above; below, the SWR
// against R1 clipped at 5, the 2:1 band shaded with its edges in MHz; F marked
// across both; the seven inputs in the title.
#pragma once

#include "analysis/sweep.hpp"
#include "plot/stacked_chart.hpp"

namespace pilnet::cli {

// The SWR panel's ceiling: beyond it a network is far from matched and the
// curve leaves the panel at its top.
inline constexpr double kSweepChartSwrCeiling = 5;

plot::StackedChart sweep_chart(const analysis::DesignSweep& sweep);

}  // namespace pilnet::cli
