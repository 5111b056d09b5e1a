// Legends: what each line, marker or shade stands for, as a box in a corner of
// a chart or as rows of entries above it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plot/canvas.hpp"
#include "plot/measures.hpp"

namespace pilnet::plot {

// How an entry shows what it names: a piece of line, a point filled or
// hollow, a filled box, a box of shade, an outline, a triangle, a short
// upright line (a marked x value), or a cross.
enum class Swatch { Line, Disc, Ring, Box, Shade, Outline, Triangle, Rule, Cross };

struct LegendEntry {
  std::string text;
  Swatch swatch = Swatch::Line;
  SeriesStyle style;
  bool thin = false;  // a Line as thin as an alternative series is drawn
};

// The box's width and height.
Point legend_box_size(Canvas& canvas, const std::vector<LegendEntry>& entries, const Measures& m);

// The first corner of area, inset by a gap, where a box of the size keeps a
// gap from every line of the data: top right, top left, bottom right, bottom
// left; none when the data reach into all four.
std::optional<Point> free_corner(const Rect& area, Point size, const std::vector<Run>& data,
                                 const Measures& m);

// Where a chart's legend is drawn: a box inside the chart's area, or rows
// above it where the data leave no corner free; an empty area for none.
struct LegendPlace {
  Rect area{};
  bool rows = false;
};

// The legend's place for a chart's area: a box in a free corner, or, where
// the data leave none, rows rows_width wide: area gives their size, and the
// chart places them above its area and lays the area out below them.
LegendPlace place_legend(Canvas& canvas, const std::vector<LegendEntry>& entries, const Rect& area,
                         const std::vector<Run>& data, double rows_width, const Measures& m);

void draw_legend(Canvas& canvas, const std::vector<LegendEntry>& entries, const LegendPlace& place,
                 const Measures& m);

// The box, one entry a line, on a light backdrop over the data.
void draw_legend_box(Canvas& canvas, const std::vector<LegendEntry>& entries, Point top_left,
                     const Measures& m);

// Entries side by side from left, wrapped onto further rows where they would
// pass width; the height the rows take, and the drawing of them.
double legend_rows_height(Canvas& canvas, const std::vector<LegendEntry>& entries, double width,
                          const Measures& m);
void draw_legend_rows(Canvas& canvas, const std::vector<LegendEntry>& entries, const Rect& area,
                      const Measures& m);

// One entry's swatch in a box of the given height, its left edge at x.
void draw_swatch(Canvas& canvas, const LegendEntry& entry, double x, double centre_y,
                 const Measures& m);
double swatch_width(const Measures& m);

}  // namespace pilnet::plot
