// The parts of a chart around its data: grid, border, ticks and their labels,
// axis titles.
#pragma once

#include <string>

#include "plot/canvas.hpp"
#include "plot/frame.hpp"
#include "plot/measures.hpp"

namespace pilnet::plot {

enum class Side { Left, Right };

// Grid lines at the ticks of both axes, minor ones lighter, under the data.
void draw_grid(Canvas& canvas, const Frame& frame, const Measures& m);
void draw_border(Canvas& canvas, const Rect& area, const Measures& m);

// The x axis's tick marks and labels below the area, and its title under them.
void draw_x_ticks(Canvas& canvas, const Frame& frame, const Measures& m);
void draw_x_title(Canvas& canvas, const Frame& frame, const std::string& title, const Measures& m);
// The distance from the area's bottom edge to the x title's foot.
double x_axis_depth(const Measures& m);

// A y axis's tick marks and labels beside the area on one side, and its
// upright title beyond them, label_width from the area.
void draw_y_ticks(Canvas& canvas, const Scale& y, const Rect& area, Side side, const Measures& m);
void draw_y_title(Canvas& canvas, const Rect& area, Side side, double label_width,
                  const std::string& title, const Measures& m);

// An x axis from left to at most right, its right end pulled in so that the
// last tick label, centred on it, still ends by right.
Scale settle_x(Canvas& measure, const Axis& axis, const Extent& data, double left, double right,
               const Measures& m);

// The widest tick label of an axis.
double widest_label(Canvas& canvas, const Ticks& ticks, const TextStyle& style);
// The width a y axis takes beside its area: tick marks, labels, title.
double y_axis_width(double label_width, const Measures& m);

}  // namespace pilnet::plot
