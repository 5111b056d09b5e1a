// A Smith chart with a two-axis chart beside it: where a set of loads lies,
// and what two quantities take over the same loads.
#pragma once

#include <string>

#include "plot/annotation.hpp"
#include "plot/output.hpp"
#include "plot/smith_chart.hpp"
#include "plot/twin_axis_chart.hpp"

namespace pilnet::plot {

struct SmithFigure {
  std::string title{};
  SmithChart smith{};    // on the left
  TwinAxisChart twin{};  // on the right
};

struct SmithFigureLayout {
  Point smith_title{};  // centre of the Smith chart's title's top
  TextLines smith_title_lines{};
  SmithDisc disc{};
  Rect smith_legend{};  // the rows under the disc
  TwinLayout twin{};
};

SmithFigureLayout layout_of(const SmithFigure& figure, Size size);
void draw(Canvas& canvas, const SmithFigure& figure, Size size);

}  // namespace pilnet::plot
