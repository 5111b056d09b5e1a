// The Smith chart's geometry: reflection coefficients against the tests' own
// formula, and points drawn where the grid the picture shows puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <vector>

#include "plot/measures.hpp"
#include "plot/render.hpp"
#include "plot/smith_chart.hpp"
#include "tests/plot/chart_fixtures.hpp"
#include "tests/plot/picture.hpp"

namespace pilnet::plot {
namespace {

using Z = std::complex<double>;

// Gamma = (z - 1) / (z + 1) written out for z = r + jx.
Z gamma_by_hand(double r, double x) {
  const double d = (r + 1) * (r + 1) + x * x;
  return {(r * r + x * x - 1) / d, 2 * x / d};
}

TEST(Smith, ReflectionOfNormalisedImpedances) {
  struct Case {
    double r, x;
  };
  for (const Case c :
       {Case{1, 0}, {0, 0}, {0, 1}, {0, -0.5}, {2, 0}, {0.2, 0}, {1, 1}, {5, -2}, {0.01, 100}}) {
    SCOPED_TRACE(std::to_string(c.r) + " + j" + std::to_string(c.x));
    const Z g = reflection({c.r, c.x});
    EXPECT_NEAR(g.real(), gamma_by_hand(c.r, c.x).real(), 1e-15);
    EXPECT_NEAR(g.imag(), gamma_by_hand(c.r, c.x).imag(), 1e-15);
  }
  // An open circuit is the right-hand end of the real axis.
  EXPECT_EQ(reflection({std::numeric_limits<double>::infinity(), 0}), Z(1));
}

TEST(Smith, DiscTransform) {
  const SmithDisc d{{300, 250}, 200};
  EXPECT_DOUBLE_EQ(d.to_pixel(0).x, 300);
  EXPECT_DOUBLE_EQ(d.to_pixel(0).y, 250);
  // +j is up: the inductive half is the upper one.
  EXPECT_DOUBLE_EQ(d.to_pixel({0, 1}).y, 50);
  EXPECT_DOUBLE_EQ(d.to_pixel({-1, 0}).x, 100);
}

// The rim as the picture draws it: where the ink is darkest on the first
// dark run met going out from inside the disc, as a pixel-centre position.
// Along a row (across) or a column, from start by step until limit; other is
// the row's or column's index.
double rim_along(const test::Image& image, int start, int step, int limit, bool across, int other) {
  for (int i = start; i != limit; i += step) {
    const test::Rgb p = across ? image.at(i, other) : image.at(other, i);
    if (p.r + p.g + p.b < 3 * 128) {
      double sum = 0, weight = 0;
      for (int j = i - 2; j <= i + 2; ++j) {
        const test::Rgb q = across ? image.at(j, other) : image.at(other, j);
        const double w = 3 * 255 - (q.r + q.g + q.b);
        sum += w * (j + 0.5);
        weight += w;
      }
      return sum / weight;
    }
  }
  return NAN;
}

// Known loads, R3 itself at the centre and pure reactances on the rim, land
// within a pixel of where the drawn grid puts them.
TEST(Smith, KnownLoadsLandWithinAPixelOfTheDrawnGrid) {
  const Size size = kDefaultSize;
  SmithFigure figure = test::smith_fixture();
  const Z loads[] = {{1, 0}, {0, 1}, {0, -1}, {0, 2}, {0, -0.5}};
  figure.smith.sets = {{"filled", {}, true}};
  const auto empty = test::decode_png(render(figure, Format::Png, size).bytes);
  for (const Z z : loads) figure.smith.sets[0].points.push_back(reflection(z));
  const auto marked = test::decode_png(render(figure, Format::Png, size).bytes);
  ASSERT_TRUE(empty && marked);

  // The rim, measured on the picture without points.
  const SmithFigureLayout l = layout_of(figure, size);
  const int cx0 = static_cast<int>(l.disc.centre.x);
  const int cy0 = static_cast<int>(l.disc.centre.y);
  const double left = rim_along(*empty, cx0, -1, 0, true, cy0);
  const double right = rim_along(*empty, cx0, 1, size.width / 2, true, cy0);
  const double cx = (left + right) / 2;
  const double top = rim_along(*empty, cy0, -1, 0, false, static_cast<int>(cx));
  const double bottom = rim_along(*empty, cy0, 1, size.height, false, static_cast<int>(cx));
  const double cy = (top + bottom) / 2;
  const double radius = (right - left + bottom - top) / 4;
  ASSERT_TRUE(std::isfinite(cx) && std::isfinite(cy) && std::isfinite(radius));
  EXPECT_NEAR(cx, l.disc.centre.x, 1);
  EXPECT_NEAR(cy, l.disc.centre.y, 1);
  EXPECT_NEAR(radius, l.disc.radius, 1);

  const Colour colour = series_style(0).colour;
  for (const Z z : loads) {
    SCOPED_TRACE(std::to_string(z.real()) + " + j" + std::to_string(z.imag()));
    const Z g = gamma_by_hand(z.real(), z.imag());
    const Point expected{cx + radius * g.real(), cy - radius * g.imag()};
    const auto found = test::centroid(*marked, colour, {expected.x - 8, expected.y - 8, 16, 16});
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->x, expected.x, 1);
    EXPECT_NEAR(found->y, expected.y, 1);
    const Point transformed = l.disc.to_pixel(reflection(z));
    EXPECT_NEAR(transformed.x, expected.x, 1);
    EXPECT_NEAR(transformed.y, expected.y, 1);
  }
}

// A joined set is one line through its points in order, broken where a point
// is left out, with no mark at any point: a chord's midpoint carries the
// set's colour, and the points themselves no disc.
TEST(Smith, AJoinedSetIsALineThroughItsPointsBrokenAtAGap) {
  const Size size = kDefaultSize;
  SmithFigure figure = test::smith_fixture();
  // Eight points on the circle |G| = 0.5, the sixth not finite.
  std::vector<Z> circle;
  for (int k = 0; k < 8; ++k) circle.push_back(std::polar(0.5, k * std::numbers::pi / 4));
  circle[5] = {NAN, 0};
  const Colour colour = series_style(0).colour;
  const SmithDisc disc = layout_of(figure, size).disc;
  const auto midpoint = [&](int a, int b) {
    const Point p = disc.to_pixel(circle[a]), q = disc.to_pixel(circle[b]);
    return Point{(p.x + q.x) / 2, (p.y + q.y) / 2};
  };
  for (const bool joined : {true, false}) {
    SCOPED_TRACE(joined ? "joined" : "marks");
    figure.smith.sets = {
        {"trace", std::vector<Reflection>(circle.begin(), circle.end()), true, joined}};
    const auto picture = test::decode_png(render(figure, Format::Png, size).bytes);
    ASSERT_TRUE(picture);
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{6, 7}}) {
      EXPECT_EQ(test::near_around(*picture, midpoint(a, b), colour), joined) << a << "-" << b;
    }
    // Across the point left out there is no line.
    EXPECT_FALSE(test::near_around(*picture, midpoint(4, 6), colour));
    // A disc covers the pixels just outside the circle at its point, where
    // the chords either side of it do not pass.
    const Point p = disc.to_pixel(circle[2]);
    const Point off{p.x, p.y - 3 * measures_for(size).scale};
    EXPECT_EQ(test::near(picture->at(off), colour), !joined);
  }
}

// A two-axis chart with no series on its right axis draws no right axis,
// and its frame takes the room.
TEST(Smith, ATwinChartWithoutRightSeriesHasNoRightAxis) {
  SmithFigure figure = test::smith_fixture();
  const double with_right = layout_of(figure, kDefaultSize).twin.left.area.right();
  figure.twin.right_series.clear();
  const double without = layout_of(figure, kDefaultSize).twin.left.area.right();
  EXPECT_GT(without, with_right + 20);
  const auto picture = test::decode_png(render(figure, Format::Png, kDefaultSize).bytes);
  ASSERT_TRUE(picture);
  // Nothing but the page right of the frame, beyond the last x label's half.
  const int from = static_cast<int>(without) + 20;
  for (int x = from; x < picture->width; ++x) {
    for (int y = 60; y < picture->height - 60; ++y) {
      ASSERT_TRUE(test::near(picture->at(x, y), kBackground, 8)) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace pilnet::plot
