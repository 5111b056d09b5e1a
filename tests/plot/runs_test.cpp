// A series through the frame's transform: gaps and clipping to the area.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plot/frame.hpp"

namespace pilnet::plot {
namespace {

// 0..10 both ways on the area 100..300 across, 300..100 up.
Frame frame(AxisType y_type = AxisType::Linear) {
  Frame f;
  f.area = {100, 100, 200, 200};
  f.x.lo = 0;
  f.x.hi = 10;
  f.x.p_lo = 100;
  f.x.p_hi = 300;
  f.y = f.x;
  f.y.p_lo = 300;
  f.y.p_hi = 100;
  if (y_type == AxisType::Log) {
    f.y.type = AxisType::Log;
    f.y.lo = 0.1;
  }
  return f;
}

TEST(Runs, PointsLandWhereTheTransformPutsThem) {
  const auto runs = runs_of(frame(), {0, 5, 10}, {0, 2.5, 10});
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_EQ(runs[0].size(), 3u);
  EXPECT_DOUBLE_EQ(runs[0][1].x, 200);
  EXPECT_DOUBLE_EQ(runs[0][1].y, 250);
  EXPECT_DOUBLE_EQ(runs[0][2].y, 100);
}

TEST(Runs, WhatAnAxisCannotShowIsAGap) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    AxisType y_type;
    std::vector<double> y;
    std::size_t runs;
  };
  const Case cases[] = {
      {"NaN", AxisType::Linear, {1, 2, NAN, 4, 5}, 2},
      {"infinity", AxisType::Linear, {1, kInf, 3, -kInf, 5}, 3},
      {"not above 0 on a log axis", AxisType::Log, {1, 2, 0, 4, -5}, 2},
      {"all missing", AxisType::Linear, {NAN, NAN, NAN, NAN, NAN}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(runs_of(frame(c.y_type), {1, 2, 3, 4, 5}, c.y).size(), c.runs);
  }
}

TEST(Runs, ALonePointBetweenGapsIsARunOfOne) {
  const auto runs = runs_of(frame(), {1, 2, 3}, {NAN, 4, NAN});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].size(), 1u);
}

TEST(Runs, ALineLeavingTheAreaIsCutAtItsEdgeAndGoesOnWhereItComesBack) {
  // Up through the top edge at x = 2.5 (y = 10), back in at x = 7.5.
  const auto runs = runs_of(frame(), {0, 5, 10}, {5, 15, 5});
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_DOUBLE_EQ(runs[0].back().x, 150);
  EXPECT_DOUBLE_EQ(runs[0].back().y, 100);
  EXPECT_DOUBLE_EQ(runs[1].front().x, 250);
  EXPECT_DOUBLE_EQ(runs[1].front().y, 100);
}

// Up off the top, down through the whole area, back in from below.
TEST(Runs, HugeValuesStayFiniteAndInside) {
  const auto runs = runs_of(frame(), {2, 3, 4, 5}, {5, 1e308, -1.7e308, 5});
  for (const auto& run : runs) {
    for (const Point p : run) {
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      EXPECT_TRUE(frame().area.contains(p)) << p.x << ", " << p.y;
    }
  }
  EXPECT_EQ(runs.size(), 3u);
}

TEST(Runs, OnlyPointsWithBothValuesCount) {
  const auto runs = runs_of(frame(), {1, 2, 3, 4}, {1, 2});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].size(), 2u);
}

}  // namespace
}  // namespace pilnet::plot
