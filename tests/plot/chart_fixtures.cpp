#include "tests/plot/chart_fixtures.hpp"

#include <cmath>
#include <numbers>

#include "plot/measures.hpp"
#include "tests/plot/drawing_checks.hpp"

namespace pilnet::test {

using plot::Point;

plot::Colour tint(plot::Colour c) {
  const auto over_white = [](double v) { return 1 - plot::kShadeAlpha * (1 - v); };
  return {over_white(c.r), over_white(c.g), over_white(c.b)};
}

// x from 0 to 10: a = x with a gap over 6 < x < 8, b = 10 - x; below, 1 +
// (x - 5)^2 / 5 on 1..5, so clipped beyond x = 5 +- sqrt 20.
plot::StackedChart stacked_fixture() {
  plot::StackedChart c;
  c.title = "Two panels on one axis";
  c.x = {.label = "Distance", .unit = "m"};
  c.top.y = {.label = "Height", .unit = "m"};
  c.top.series = {{"a", {}}, {"b", {}}};
  c.bottom.y = {.label = "Ratio", .unit = ""};
  c.bottom.y.min = 1;
  c.bottom.y.max = 5;
  c.bottom.series = {{"ratio", {}}};
  c.bottom.shades = {{3, 7, "3 m", "7 m"}};
  c.markers = {{5, "middle"}};
  for (int i = 0; i <= 100; ++i) {
    const double x = i / 10.0;
    c.x_values.push_back(x);
    c.top.series[0].y.push_back(x > 6 && x < 8 ? NAN : x);
    c.top.series[1].y.push_back(10 - x);
    c.bottom.series[0].y.push_back(1 + (x - 5) * (x - 5) / 5);
  }
  return c;
}

// Filled points at reflection 0 and +j, a hollow one at -j; beside them
// 70 + 5 sin and 700 + 100 cos of the phase, the second missing from 200 to
// 240 degrees, with 60 - 5 sin as an alternative to the first, and 300
// degrees marked.
plot::SmithFigure smith_fixture() {
  plot::SmithFigure f;
  f.title = "Points on a Smith chart";
  f.smith.title = "normalised to 50";
  f.smith.sets = {{"filled", {plot::reflection(1), plot::reflection({0, 1})}, true},
                  {"hollow", {plot::reflection({0, -1})}, false}};
  f.twin.title = "two axes";
  f.twin.x = {.label = "Phase", .unit = "\u00B0"};
  f.twin.x.min = 0;
  f.twin.x.max = 360;
  f.twin.x.step = 45;
  f.twin.left = {.label = "Left", .unit = "pF"};
  f.twin.right = {.label = "Right", .unit = "pF"};
  f.twin.left_series = {{"left", {}}, {"left, other", {}, true}};
  f.twin.right_series = {{"right", {}}};
  f.twin.marks = {300};
  f.twin.mark_label = "marked";
  for (int deg = 0; deg < 360; deg += 5) {
    const double rad = deg * std::numbers::pi / 180;
    f.twin.x_values.push_back(deg);
    f.twin.left_series[0].y.push_back(70 + 5 * std::sin(rad));
    f.twin.left_series[1].y.push_back(60 - 5 * std::sin(rad));
    f.twin.right_series[0].y.push_back(deg >= 200 && deg <= 240 ? NAN : 700 + 100 * std::cos(rad));
  }
  return f;
}

// On 1..1000 pF, log: row A two plain bars, the first over a shaded range;
// row B, crossed, a bar shifted by 3 and no second bar; row C, crossed and
// marked with a detail, one bar running below the axis and one above it.
plot::RangeBarChart bars_fixture() {
  plot::RangeBarChart c;
  c.title = "Ranges per row";
  c.x = {.label = "Capacitance", .unit = "pF", .type = plot::AxisType::Log, .min = 1, .max = 1000};
  c.bar_names = {"first", "second"};
  c.available_labels = {"first available", "second available"};
  c.offset_label = "unshifted";
  c.row_marks = {{"crossed", plot::RowSymbol::Cross}, {"marked", plot::RowSymbol::Triangle}};
  c.rows = {
      {"A", {{{2, 20}, plot::Range{1, 100}, 0, ""}, {{50, 500}, std::nullopt, 0, ""}}, {}, ""},
      {"B",
       {{{5, 50}, std::nullopt, 3, "+3 pF"}, {{NAN, NAN}, plot::Range{10, 800}, 0, ""}},
       {0},
       ""},
      {"C",
       {{{-5, 3}, std::nullopt, 0, ""}, {{200, 2000}, std::nullopt, 0, ""}},
       {1, 0},
       "in detail"},
  };
  return c;
}

namespace {

std::vector<Expected> stacked_expected(plot::Size size) {
  const plot::StackedLayout l = plot::layout_of(stacked_fixture(), size);
  const plot::Colour a = plot::series_style(0).colour;
  return {
      {"a at x = 2", l.top.to_pixel(2, 2), a},
      {"a's gap at x = 7", l.top.to_pixel(7, 7), a, 1, false},
      {"ratio at x = 4", l.bottom.to_pixel(4, 1.2), a},
      {"shade under ratio", l.bottom.to_pixel(4, 3.5), plot::kShade},
      {"ratio clipped above 5", l.bottom.to_pixel(0.2, 4.9), a, 1, false},
  };
}

std::vector<Expected> smith_expected(plot::Size size) {
  const plot::SmithFigureLayout l = plot::layout_of(smith_fixture(), size);
  const plot::Colour left = plot::series_style(0).colour;
  const plot::Colour right = plot::series_style(1).colour;
  const double r = l.disc.radius;
  const double ring = 4 * plot::measures_for(size).scale;
  return {
      {"filled point at the centre", l.disc.centre, left},
      {"filled point at +j", {l.disc.centre.x, l.disc.centre.y - r}, left},
      {"hollow point's ring at -j", {l.disc.centre.x + ring, l.disc.centre.y + r}, right, 1},
      {"hollow point's hole at -j", {l.disc.centre.x, l.disc.centre.y + r}, right, 0, false},
      {"left series at 180 degrees", l.twin.left.to_pixel(180, 70), left},
      {"its alternative at 90 degrees, thin in its colour", l.twin.left.to_pixel(90, 55), left, 1,
       true, 120},
      // Dashed: a dash lies within a few pixels of any point of the line.
      {"right series at 90 degrees", l.twin.right.to_pixel(90, 700), right, 4},
      {"right series' gap at 220 degrees",
       l.twin.right.to_pixel(220, 700 + 100 * std::cos(220 * std::numbers::pi / 180)), right, 2,
       false},
  };
}

std::vector<Expected> bars_expected(plot::Size size) {
  const plot::RangeBarChart chart = bars_fixture();
  const plot::BarLayout l = plot::layout_of(chart, size);
  const plot::Colour first = plot::series_style(0).colour;
  const plot::Colour second = plot::series_style(1).colour;
  const auto on = [&](std::size_t row, std::size_t lane, double pf) {
    return Point{l.frame.x.to_pixel(pf), l.lane(row, lane).centre_y()};
  };
  return {
      {"A first bar", on(0, 0, std::sqrt(2 * 20)), first},
      {"A second bar", on(0, 1, std::sqrt(50 * 500)), second},
      {"A first bar's available range", on(0, 0, 65), tint(first)},
      {"B first bar shifted down by 3", on(1, 0, 2.5), first},
      {"B first bar not solid above 47", on(1, 0, 48.5), first, 0, false},
      {"B no second bar", on(1, 1, 150), second, 1, false},
      {"B second lane's available range", on(1, 1, 150), tint(second)},
      {"C first bar runs on below 1", on(2, 0, 2), first},
      {"C second bar runs on above 1000", on(2, 1, 600), second},
  };
}

}  // namespace

template <class Chart>
ChartFixture fixture(std::string name, Chart (*make)(),
                     std::vector<Expected> (*expected)(plot::Size)) {
  return {std::move(name),
          [make](plot::Format f, plot::Size s) { return plot::render(make(), f, s); }, expected,
          [make](plot::Size s) { return legend_areas(make(), s); }};
}

std::vector<ChartFixture> chart_fixtures() {
  return {
      fixture("stacked", stacked_fixture, stacked_expected),
      fixture("smith", smith_fixture, smith_expected),
      fixture("bars", bars_fixture, bars_expected),
  };
}

}  // namespace pilnet::test
