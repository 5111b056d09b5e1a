// The plain data a chart is drawn from: named series of values against a
// shared x, intervals and marks on the x axis.
#pragma once

#include <string>
#include <vector>

namespace pilnet::plot {

// Values against the chart's x values, one each; a NaN is a gap in the line.
struct Series {
  std::string label{};
  std::vector<double> y{};
  // An alternative to the series before it (its other solution, say): drawn
  // thin in that series' style, which the next series does not take.
  bool alternative = false;
};

// A shaded stretch of the x axis, its two edges labelled.
struct Shade {
  double from = 0;
  double to = 0;
  std::string from_label{};
  std::string to_label{};
};

// A vertical line at one x value, labelled above the chart.
struct Marker {
  double at = 0;
  std::string label{};
};

}  // namespace pilnet::plot
