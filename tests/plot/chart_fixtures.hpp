// One chart of each kind with data whose pixels the tests know: through the
// chart's own transform, a point of a series must show the series' colour,
// and a gap must not.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plot/render.hpp"

namespace pilnet::test {

// A colour the picture must show (or, for a gap, must not) within reach
// pixels of a point.
struct Expected {
  std::string what;
  plot::Point at;
  plot::Colour colour;
  int reach = 1;
  bool shown = true;
  // Of each component: a line a pixel wide or less is paler where it covers
  // parts of two.
  int tolerance = 40;
};

struct ChartFixture {
  std::string name;
  std::function<plot::Rendering(plot::Format, plot::Size)> render;
  std::function<std::vector<Expected>(plot::Size)> expected;
  std::function<std::vector<plot::Rect>(plot::Size)> legends;  // where they lie
};

plot::StackedChart stacked_fixture();
plot::SmithFigure smith_fixture();
plot::RangeBarChart bars_fixture();

// The three, with their expected pixels.
std::vector<ChartFixture> chart_fixtures();

// A series colour laid thinly over white, as a shaded range is.
plot::Colour tint(plot::Colour c);

}  // namespace pilnet::test
