// A bar chart's rows read back from the SVG: each row's marks drawn in ink
// before its category, in the chart's order, and its detail under it.
#include <gtest/gtest.h>

#include <algorithm>

#include "plot/range_bar_chart.hpp"
#include "plot/render.hpp"
#include "plot/style.hpp"
#include "tests/plot/chart_fixtures.hpp"
#include "tests/plot/svg_drawing.hpp"

namespace pilnet::test {
namespace {

bool ink(const std::string& paint) {
  return paint == "rgb(13.333333%,13.333333%,13.333333%)";
}

// The ink marks left of the rows' labels, within the row's height: a cross
// is two strokes, a triangle or disc one fill.
struct RowReading {
  std::vector<SvgText> texts;  // top down
  std::vector<SvgPath> marks;  // left to right
};

RowReading row_reading(const SvgDrawing& d, const plot::BarLayout& l, std::size_t row) {
  // Rows share the frame's height evenly.
  const double height = l.frame.area.height / static_cast<double>(l.rows);
  const double top = l.frame.area.top + height * static_cast<double>(row), bottom = top + height;
  RowReading r;
  for (const SvgText& t : d.texts) {
    if (t.ink.right() <= l.frame.area.left && t.ink.top >= top && t.ink.bottom() <= bottom &&
        t.ink.left > 0) {
      r.texts.push_back(t);
    }
  }
  for (const SvgPath& p : d.paths) {
    const bool inked =
        (p.filled() && ink(p.paint("fill"))) || (p.stroked() && ink(p.paint("stroke")));
    if (inked && p.bounds.right() < l.frame.area.left && p.bounds.top >= top &&
        p.bounds.bottom() <= bottom) {
      r.marks.push_back(p);
    }
  }
  std::sort(r.texts.begin(), r.texts.end(),
            [](const SvgText& a, const SvgText& b) { return a.ink.top < b.ink.top; });
  std::sort(r.marks.begin(), r.marks.end(),
            [](const SvgPath& a, const SvgPath& b) { return a.bounds.left < b.bounds.left; });
  return r;
}

// The fixture's rows: A none, B crossed, C crossed then marked (the chart's
// order, though C lists them the other way) with "in detail" under it.
TEST(BarRows, MarksBeforeTheCategoryInTheChartsOrderAndTheDetailUnderIt) {
  const plot::RangeBarChart chart = bars_fixture();
  for (const plot::Size size : {plot::kSmallestSize, plot::kDefaultSize}) {
    SCOPED_TRACE(size.width);
    const plot::BarLayout l = plot::layout_of(chart, size);
    const SvgDrawing d = read_svg(plot::render(chart, plot::Format::Svg, size).bytes);

    const RowReading a = row_reading(d, l, 0);
    ASSERT_EQ(a.texts.size(), 1u);
    EXPECT_TRUE(a.marks.empty());

    const RowReading b = row_reading(d, l, 1);
    ASSERT_EQ(b.texts.size(), 1u);
    ASSERT_EQ(b.marks.size(), 2u) << "a cross's two strokes";
    for (const SvgPath& stroke : b.marks) {
      EXPECT_TRUE(stroke.stroked() && !stroke.filled());
      EXPECT_LT(stroke.bounds.right(), b.texts[0].ink.left);
    }

    const RowReading c = row_reading(d, l, 2);
    ASSERT_EQ(c.texts.size(), 2u) << "the category and its detail";
    const SvgText& name = c.texts[0];
    const SvgText& detail = c.texts[1];
    EXPECT_GT(detail.ink.top, name.ink.bottom());
    EXPECT_NEAR(detail.ink.right(), name.ink.right(), 1.5) << "both end by the bars";
    ASSERT_EQ(c.marks.size(), 3u) << "a cross, then a triangle";
    EXPECT_TRUE(c.marks[0].stroked() && c.marks[1].stroked());
    EXPECT_TRUE(c.marks[2].filled());
    EXPECT_LT(c.marks[2].bounds.right(), name.ink.left);
    EXPECT_LT(std::max(c.marks[0].bounds.right(), c.marks[1].bounds.right()),
              c.marks[2].bounds.left);
  }
}

}  // namespace
}  // namespace pilnet::test
