// What a reader would see wrong in a picture, found in its SVG: each check
// gives one line per fault, naming where it is, and nothing when there is
// none.
#pragma once

#include <string>
#include <vector>

#include "tests/plot/svg_drawing.hpp"

namespace pilnet::test {

// A light box set behind text (a label's backdrop, a legend's box) with no
// text inside it.
std::vector<std::string> empty_text_boxes(const SvgDrawing& d);

}  // namespace pilnet::test
