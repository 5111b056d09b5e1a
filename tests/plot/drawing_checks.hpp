// What a reader would see wrong in a picture, found in its SVG: each check
// gives one line per fault, naming where it is, and nothing when there is
// none.
#pragma once

#include <string>
#include <vector>

#include "plot/geometry.hpp"
#include "plot/output.hpp"
#include "plot/render.hpp"
#include "tests/plot/svg_drawing.hpp"

namespace pilnet::test {

// The least height of text, across its line, that reads on a screen: the
// height of DejaVu Sans's capitals and figures at 9.6 pixels per em.
inline constexpr double kLegibleTextPx = 7;

// A light box set behind text (a label's backdrop, a legend's box) with no
// text inside it.
std::vector<std::string> empty_text_boxes(const SvgDrawing& d);

// Text lower across its line than least pixels.
std::vector<std::string> small_texts(const SvgDrawing& d, double least = kLegibleTextPx);

// Two texts whose ink overlaps, or a text that runs off the picture.
std::vector<std::string> crowded_texts(const SvgDrawing& d, plot::Size size);

// A legend's box that a line of the chart's data runs under: a stroke that is
// neither grid nor a swatch inside the box.
std::vector<std::string> legends_over_data(const SvgDrawing& d);

// A swatch, a path inside one of the legends' rectangles, whose fill or
// stroke no mark of the chart outside them has.
std::vector<std::string> swatches_unlike_marks(const SvgDrawing& d,
                                               const std::vector<plot::Rect>& legends);

// Where a chart's legends lie at a size, for swatches_unlike_marks. The
// Smith chart's legend is left out where it names a set of no points (as
// "unmatched (0)"), whose swatch no mark can match.
std::vector<plot::Rect> legend_areas(const plot::StackedChart& chart, plot::Size size);
std::vector<plot::Rect> legend_areas(const plot::SmithFigure& chart, plot::Size size);
std::vector<plot::Rect> legend_areas(const plot::RangeBarChart& chart, plot::Size size);

// The faults of all of these, for a picture drawn at size.
std::vector<std::string> legibility_faults(const SvgDrawing& d, plot::Size size,
                                           const std::vector<plot::Rect>& legends);

}  // namespace pilnet::test
