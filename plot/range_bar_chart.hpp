// Horizontal bars, one row per category and a few bars a row, each bar a range
// of values (on a log axis, say): what is needed against what is available,
// with the shift a fixed offset gives, marks on chosen rows and a line of
// detail under a row's category.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "plot/axis.hpp"
#include "plot/frame.hpp"
#include "plot/output.hpp"

namespace pilnet::plot {

class Canvas;

struct Range {
  double lo = NAN;
  double hi = NAN;
};

struct Bar {
  Range needed{};  // no bar where either end is missing (NaN)
  // Shaded behind the bar, in a light tint of its colour.
  std::optional<Range> available{};
  // A fixed part of the value, taken off: the bar is drawn solid at needed -
  // offset, and needed itself as an outline in ink round the bar's lane, so
  // that the shift shows.
  double offset = 0;
  std::string note{};  // beside the bar
};

// A symbol set before the categories of some rows, in ink, as the legend
// names it.
enum class RowSymbol { Disc, Cross, Triangle };

struct RowMark {
  std::string label{};
  RowSymbol symbol = RowSymbol::Triangle;
};

struct BarRow {
  std::string category{};
  std::vector<Bar> bars{};  // one per name of the chart's bar_names, top down
  // Which of the chart's row_marks the row has, by their index: their symbols
  // go before the category, in the chart's order.
  std::vector<std::size_t> marks{};
  std::string detail{};  // a line of small text under the category
};

struct RangeBarChart {
  std::string title{};
  Axis x{};
  std::vector<std::string> bar_names{};
  std::vector<BarRow> rows{};  // top down
  // Legend texts, shown where a bar has an available range (one text for
  // each name of bar_names, its swatch in that bar's tint), an offset, or a
  // row has a mark.
  std::vector<std::string> available_labels{};
  std::string offset_label{};
  std::vector<RowMark> row_marks{};
};

struct BarLayout {
  Rect legend{};  // the legend's rows above the chart
  Frame frame{};  // its y is unused: rows divide the height
  std::size_t rows = 1;
  std::size_t lanes = 1;   // bars a row
  double label_right = 0;  // where the rows' category labels end
  double label_width = 0;  // the most they may take

  // The strip of the frame's height where bar `lane` of row `row` lies.
  Rect lane(std::size_t row, std::size_t lane) const;
  // The bar's own thickness inside its lane.
  Rect bar(std::size_t row, std::size_t lane, double lo_px, double hi_px) const;
};

BarLayout layout_of(const RangeBarChart& chart, Size size);
void draw(Canvas& canvas, const RangeBarChart& chart, Size size);

}  // namespace pilnet::plot
