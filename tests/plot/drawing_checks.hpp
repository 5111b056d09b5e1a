// What a reader would see wrong in a picture, found in its SVG: each check
// gives one line per fault, naming where it is, and nothing when there is
// none.
#pragma once

#include <string>
#include <vector>

#include "plot/geometry.hpp"
#include "tests/plot/svg_drawing.hpp"

namespace pilnet::test {

// A light box set behind text (a label's backdrop, a legend's box) with no
// text inside it.
std::vector<std::string> empty_text_boxes(const SvgDrawing& d);

// A legend's box that a line of the chart's data runs under: a stroke that is
// neither grid nor a swatch inside the box.
std::vector<std::string> legends_over_data(const SvgDrawing& d);

// A swatch, a path inside one of the legends' rectangles, whose fill or
// stroke no mark of the chart outside them has.
std::vector<std::string> swatches_unlike_marks(const SvgDrawing& d,
                                               const std::vector<plot::Rect>& legends);

}  // namespace pilnet::test
