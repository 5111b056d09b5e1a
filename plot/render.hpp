// The plot layer's entry points: a chart drawn in memory in a given format,
// the whole file's bytes.
#pragma once

#include "plot/output.hpp"
#include "plot/range_bar_chart.hpp"
#include "plot/smith_figure.hpp"
#include "plot/stacked_chart.hpp"

namespace pilnet::plot {

Rendering render(const StackedChart& chart, Format format, Size size = kDefaultSize);
Rendering render(const SmithFigure& figure, Format format, Size size = kDefaultSize);
Rendering render(const RangeBarChart& chart, Format format, Size size = kDefaultSize);

}  // namespace pilnet::plot
