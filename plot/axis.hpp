// An axis as a caller describes it, the range it takes from the data, and the
// transform from a data value to a pixel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plot/ticks.hpp"

namespace pilnet::plot {

enum class AxisType { Linear, Log };

struct Axis {
  std::string label{};  // what is plotted, e.g. "Frequency"
  std::string unit{};   // shown in brackets after the label; none when empty
  AxisType type = AxisType::Linear;
  // Fixed ends. A missing end comes from the data, widened to the next tick;
  // an end that is not finite, not below the other, or not above 0 on a log
  // axis counts as missing.
  std::optional<double> min{};
  std::optional<double> max{};
  // A fixed distance between labelled ticks on a linear axis (45 for degrees,
  // say); ticks that would crowd closer than the axis allows are thinned to a
  // multiple of it.
  std::optional<double> step{};
};

// "label (unit)", or the label alone.
std::string axis_title(const Axis& axis);

// The least and greatest of the values an axis has to show.
struct Extent {
  double lo = 0;
  double hi = 0;
  bool empty = true;

  // Takes in v if the axis can show it: finite, and above 0 on a log axis.
  void take(double v, AxisType type);
  void take(const std::vector<double>& values, AxisType type);
};

// An axis with its ends and ticks settled, laid along pixels p_lo (at lo) to
// p_hi (at hi); p_hi < p_lo for an upward y axis.
struct Scale {
  double lo = 0;
  double hi = 1;
  AxisType type = AxisType::Linear;
  double p_lo = 0;
  double p_hi = 1;
  Ticks ticks{};

  // The pixel of a data value; beyond the ends it goes on past p_lo and p_hi.
  // On a log axis a value not above 0 has no pixel: callers test in_domain.
  double to_pixel(double v) const;
  bool in_domain(double v) const;
};

// Settles the axis's ends from its fixed ends and the data's extent, and its
// ticks for the pixel length, no two labels closer than min_gap pixels.
Scale settle(const Axis& axis, const Extent& data, double p_lo, double p_hi, double min_gap);

}  // namespace pilnet::plot
