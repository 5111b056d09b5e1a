// Text set into a chart: shrunk to fit a width, or on a light backdrop where
// data lines may run beneath it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plot/canvas.hpp"
#include "plot/measures.hpp"

namespace pilnet::plot {

// The style, its size cut so that the text is no wider than width, but never
// below kLegibleTextSize: a picture too small for its text shows it whole and
// legible, if crowded, rather than too small to read.
TextStyle fitted(Canvas& canvas, std::string_view text, TextStyle style, double width);

// Text set in lines no wider than width: one line where it fits, shrunk as
// fitted shrinks it; where even the legible size is too wide, broken at its
// spaces, the widest gaps first ("F 3.5 MHz   P 400 W"), into lines at that
// size. A word wider than width keeps a line of its own.
struct TextLines {
  std::vector<std::string> lines;
  TextStyle style;

  // From the first line's top to the last one's foot.
  double height() const;
};
TextLines wrapped(Canvas& canvas, std::string_view text, TextStyle style, double width);

// The lines centred on at.x, the first line's top at at.y.
void draw_lines(Canvas& canvas, const TextLines& text, Point at);

// The text so fitted, drawn as Canvas::text draws it.
void fitted_text(Canvas& canvas, std::string_view text, Point at, const TextStyle& style,
                 double width, Align across, Align down, bool upright = false);

// The text's bounds when anchored at `at` as Canvas::text anchors it.
Rect text_bounds(Canvas& canvas, std::string_view text, Point at, const TextStyle& style,
                 Align across, Align down);

// Text over a white patch a little larger than it; nothing for no text.
void backed_text(Canvas& canvas, std::string_view text, Point at, const TextStyle& style,
                 Align across, Align down, const Measures& m);

}  // namespace pilnet::plot
