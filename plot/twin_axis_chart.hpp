// A chart with two y axes, left and right, against one x: two quantities of
// different size over the same variable, with gaps where values are missing.
#pragma once

#include <string>
#include <vector>

#include "plot/annotation.hpp"
#include "plot/axis.hpp"
#include "plot/frame.hpp"
#include "plot/legend.hpp"
#include "plot/series.hpp"

namespace pilnet::plot {

class Canvas;
struct Measures;

struct TwinAxisChart {
  std::string title{};  // above the chart
  Axis x{};
  std::vector<double> x_values{};
  Axis left{};
  std::vector<Series> left_series{};
  Axis right{};                        // not drawn where it has no series
  std::vector<Series> right_series{};  // styled after the left ones
  // x values marked by a dotted line across the chart, named in the legend.
  std::vector<double> marks{};
  std::string mark_label{};
};

// Both frames share one area and one x scale.
struct TwinLayout {
  Point title{};  // centre of the title's top
  TextLines title_lines{};
  Frame left{};
  Frame right{};
  double left_label_width = 0;
  double right_label_width = 0;
  // In a corner the data leave free, else in rows between the title and the
  // area.
  LegendPlace legend{};
};

// The chart laid out in the block of the picture.
TwinLayout layout_twin(Canvas& measure, const TwinAxisChart& chart, const Rect& block,
                       const Measures& m);
void draw_twin(Canvas& canvas, const TwinAxisChart& chart, const TwinLayout& l, const Measures& m);

}  // namespace pilnet::plot
