// A plotting area and the transform from data to its pixels.
#pragma once

#include <vector>

#include "plot/axis.hpp"
#include "plot/canvas.hpp"
#include "plot/geometry.hpp"

namespace pilnet::plot {

struct Frame {
  Rect area{};
  Scale x{};
  Scale y{};

  // Where the data point (x, y) lands; beyond the axes' ends it lies outside
  // the area.
  Point to_pixel(double xv, double yv) const { return {x.to_pixel(xv), y.to_pixel(yv)}; }
};

// Whether the segment a-b passes through r.
bool meets(const Rect& r, Point a, Point b);

// The lines of the series y against x through the frame's transform, clipped
// to its area: a point either axis cannot show (a NaN, an infinity, a value not
// above 0 on a log axis) is a gap. Only the first min(x, y) points count.
std::vector<Run> runs_of(const Frame& frame, const std::vector<double>& x,
                         const std::vector<double>& y);

}  // namespace pilnet::plot
