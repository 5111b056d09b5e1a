// Where a legend goes: a corner its box leaves clear of every line of the
// data, else rows above the chart, the chart laid out below them.
#include "plot/legend.hpp"

#include <gtest/gtest.h>

#include "plot/stacked_chart.hpp"
#include "plot/twin_axis_chart.hpp"
#include "tests/plot/chart_fixtures.hpp"

namespace pilnet::plot {
namespace {

const Measures kM = measures_for(kDefaultSize);
const Rect kArea{100, 100, 400, 300};
const Point kBox{80, 40};

TEST(Legend, TakesTheFirstCornerTheDataLeaveFree) {
  struct Case {
    std::string what;
    std::vector<plot::Run> data;
    std::optional<Point> corner;  // top left of the box
  };
  const double right = kArea.right() - kM.gap - kBox.x, left = kArea.left + kM.gap;
  const double top = kArea.top + kM.gap, bottom = kArea.bottom() - kM.gap - kBox.y;
  const Case cases[] = {
      {"no data", {}, Point{right, top}},
      {"a point in the top right", {{{480, 110}}}, Point{left, top}},
      // No point of it inside either top box: a long segment still crosses them.
      {"a line across the top", {{{100, 120}, {500, 120}}}, Point{right, bottom}},
      {"a line grazing the top right within a gap",
       {{{100, top + kBox.y + kM.gap / 2}, {500, top + kBox.y + kM.gap / 2}}},
       Point{right, bottom}},
      {"lines through every corner",
       {{{100, 100}, {500, 400}}, {{100, 400}, {500, 100}}},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto found = free_corner(kArea, kBox, c.data, kM);
    ASSERT_EQ(found.has_value(), c.corner.has_value());
    if (!found) continue;
    EXPECT_DOUBLE_EQ(found->x, c.corner->x);
    EXPECT_DOUBLE_EQ(found->y, c.corner->y);
  }
}

// On a top panel of 0 to 10, two lines low down leave the top corners free
// for the legend's box; two diagonals corner to corner leave none, and the
// legend goes into rows above the panel, which starts below them.
TEST(Legend, RowsAboveAPanelItsDataFill) {
  StackedChart c = test::stacked_fixture();
  c.markers.clear();
  c.top.y.min = 0;
  c.top.y.max = 10;
  const StackedLayout diagonals = layout_of(c, kDefaultSize);
  ASSERT_TRUE(diagonals.top_legend.rows);
  EXPECT_GT(diagonals.top_legend.area.height, 0);
  EXPECT_GE(diagonals.top.area.top, diagonals.top_legend.area.bottom());

  for (std::size_t i = 0; i < c.x_values.size(); ++i) {
    c.top.series[0].y[i] = c.x_values[i] / 5;
    c.top.series[1].y[i] = 1;
  }
  const StackedLayout low = layout_of(c, kDefaultSize);
  ASSERT_FALSE(low.top_legend.rows);
  EXPECT_TRUE(low.top.area.contains({low.top_legend.area.left, low.top_legend.area.top}));
  EXPECT_LT(low.top_legend.area.bottom(), low.top.y.to_pixel(2));
  EXPECT_LT(diagonals.top.area.height, low.top.area.height);
}

}  // namespace
}  // namespace pilnet::plot
