// Text set into a chart: shrunk to fit a width, or on a light backdrop where
// data lines may run beneath it.
#pragma once

#include <string_view>

#include "plot/canvas.hpp"
#include "plot/measures.hpp"

namespace pilnet::plot {

// The style, its size cut so that the text is no wider than width.
TextStyle fitted(Canvas& canvas, std::string_view text, TextStyle style, double width);

// The text's bounds when anchored at `at` as Canvas::text anchors it.
Rect text_bounds(Canvas& canvas, std::string_view text, Point at, const TextStyle& style,
                 Align across, Align down);

// Text over a white patch a little larger than it; nothing for no text.
void backed_text(Canvas& canvas, std::string_view text, Point at, const TextStyle& style,
                 Align across, Align down, const Measures& m);

}  // namespace pilnet::plot
