// A Smith chart: the plane of the reflection coefficient against a reference,
// with the circles of constant normalised resistance (0, 0.2, 0.5, 1, 2, 5)
// and the arcs of constant normalised reactance (+-0.2, +-0.5, +-1, +-2, +-5),
// and sets of points on it, filled or hollow.
#pragma once

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "plot/geometry.hpp"

namespace pilnet::plot {

class Canvas;
struct Measures;

using Reflection = std::complex<double>;

// The reflection coefficient of the impedance z normalised to the chart's
// reference: (z - 1) / (z + 1); 1 for an infinite z. Inline, so that a caller
// that fills a chart needs none of the drawing.
inline Reflection reflection(std::complex<double> z) {
  if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return 1;
  return (z - 1.0) / (z + 1.0);
}

struct PointSet {
  std::string label{};               // for the legend
  std::vector<Reflection> points{};  // a point that is not finite, or off the chart, is left out
  bool filled = true;                // else hollow
  // A trace, such as a sweep's reflection: one line through the points in
  // their order, in the set's colour and dash, broken where one is left out,
  // in place of a mark at each.
  bool joined = false;
};

struct SmithChart {
  std::string title{};  // above the chart: what the points are, the reference
  std::vector<PointSet> sets{};
};

// The chart's disc on the picture: reflection 0 at the centre, |reflection|
// = 1 on the rim, +j up.
struct SmithDisc {
  Point centre{};
  double radius = 0;

  Point to_pixel(Reflection r) const {
    return {centre.x + radius * r.real(), centre.y - radius * r.imag()};
  }
};

// The room the grid's labels need around the rim.
double smith_rim_margin(Canvas& canvas, const Measures& m);

// The grid, its labels and the point sets on the disc.
void draw_smith(Canvas& canvas, const SmithChart& chart, const SmithDisc& disc, const Measures& m);

}  // namespace pilnet::plot
