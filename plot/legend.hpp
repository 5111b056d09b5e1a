// Legends: what each line, marker or shade stands for, as a box in a corner of
// a chart or as rows of entries above it.
#pragma once

#include <string>
#include <vector>

#include "plot/canvas.hpp"
#include "plot/measures.hpp"

namespace pilnet::plot {

// How an entry shows what it names.
enum class Swatch { Line, Disc, Ring, Box, Shade, Outline, Triangle };

struct LegendEntry {
  std::string text;
  Swatch swatch = Swatch::Line;
  SeriesStyle style;
};

// The box's width and height.
Point legend_box_size(Canvas& canvas, const std::vector<LegendEntry>& entries, const Measures& m);

// The corner of area, inset by a gap, where a box of the size covers the
// fewest points of the data; top right, top left, bottom right, bottom left
// on a tie.
Point legend_corner(const Rect& area, Point size, const std::vector<std::vector<Run>>& data,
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
