// An axis's ends from its fixed ends and the data, and the transform from a
// value to a pixel.
#include "plot/axis.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pilnet::plot {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

Extent of(std::initializer_list<double> values, AxisType type = AxisType::Linear) {
  Extent e;
  for (const double v : values) e.take(v, type);
  return e;
}

// Along 200 pixels, upward like a y axis, ticks at least 34 apart.
Scale settled(const Axis& axis, const Extent& data) {
  return settle(axis, data, 300, 100, 34);
}

bool on_tick(const Scale& s, double v) {
  for (const Tick& t : s.ticks.major) {
    if (std::fabs(t.value - v) <= 1e-9 * std::max(1.0, std::fabs(v))) return true;
  }
  return false;
}

TEST(Axis, TitleCarriesTheUnitInBrackets) {
  EXPECT_EQ(axis_title({.label = "Frequency", .unit = "MHz"}), "Frequency (MHz)");
  EXPECT_EQ(axis_title({.label = "SWR"}), "SWR");
}

TEST(Axis, ExtentTakesOnlyWhatTheAxisCanShow) {
  const Extent linear = of({3, NAN, -2, kInf, -kInf, 7});
  EXPECT_EQ(linear.lo, -2);
  EXPECT_EQ(linear.hi, 7);
  const Extent log = of({-5, 0, 20, NAN, 2}, AxisType::Log);
  EXPECT_EQ(log.lo, 2);
  EXPECT_EQ(log.hi, 20);
  EXPECT_TRUE(of({NAN, -1}, AxisType::Log).empty);
}

TEST(Axis, FreeEndsWidenToTicksFixedEndsStay) {
  // Free: out to the next tick.
  const Scale z = settled({}, of({-3300, 5100}));
  EXPECT_LE(z.lo, -3300);
  EXPECT_GE(z.hi, 5100);
  EXPECT_TRUE(on_tick(z, z.lo));
  EXPECT_TRUE(on_tick(z, z.hi));
  EXPECT_LT(z.hi - z.lo, 2 * (5100 + 3300));

  // Fixed: SWR 1 to 5 whatever the data, which the panel then clips.
  const Scale swr = settled({.min = 1, .max = 5}, of({1.04, 37}));
  EXPECT_EQ(swr.lo, 1);
  EXPECT_EQ(swr.hi, 5);

  // One end fixed, the other free.
  const Scale half = settled({.max = 5}, of({1.04, 37}));
  EXPECT_EQ(half.hi, 5);
  EXPECT_LE(half.lo, 1.04);
  EXPECT_TRUE(on_tick(half, half.lo));

  // Fixed ends off the ticks are kept as they are.
  const Scale f = settle({.min = 3.5 / 1.1, .max = 3.5 * 1.1}, of({3.2, 3.8}), 80, 880, 72);
  EXPECT_EQ(f.lo, 3.5 / 1.1);
  EXPECT_EQ(f.hi, 3.5 * 1.1);
}

TEST(Axis, UnusableFixedEndsCountAsMissing) {
  const Extent data = of({2, 8});
  for (const Axis& axis :
       {Axis{.min = NAN}, Axis{.max = kInf}, Axis{.min = 9, .max = 3}, Axis{.min = 4, .max = 4}}) {
    const Scale s = settled(axis, data);
    EXPECT_LE(s.lo, 2);
    EXPECT_GE(s.hi, 8);
  }
  const Scale log = settled({.type = AxisType::Log, .min = -1}, of({2, 800}, AxisType::Log));
  EXPECT_EQ(log.lo, 2);
  EXPECT_EQ(log.hi, 1000);
}

TEST(Axis, DataWithoutWidthStillMakesAnAxis) {
  struct Case {
    const char* what;
    Axis axis;
    Extent data;
  };
  const Case cases[] = {
      {"no data", {}, {}},
      {"no data, log", {.type = AxisType::Log}, {}},
      {"one value", {}, of({50})},
      {"zero", {}, of({0})},
      {"one value, log", {.type = AxisType::Log}, of({50}, AxisType::Log)},
      {"max below all data", {.max = 5}, of({10, 20})},
      {"min above all data", {.min = 30}, of({10, 20})},
      {"near one value", {}, of({1, 1 + 1e-15})},
      {"subnormal values", {}, of({0, 5e-324})},
      {"both ends fixed too close", {.min = 1, .max = 1 + 1e-15}, of({1})},
      {"fixed ends beyond a double's reach", {.min = 1.7e308, .max = 1.75e308}, of({1})},
      {"log, fixed low end near the largest double",
       {.type = AxisType::Log, .min = 1.7e308},
       of({2}, AxisType::Log)},
      {"the whole range of doubles", {}, of({-1.7e308, 1.7e308})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Scale s = settled(c.axis, c.data);
    EXPECT_TRUE(std::isfinite(s.lo) && std::isfinite(s.hi));
    EXPECT_LT(s.lo, s.hi);
    EXPECT_GE(s.ticks.major.size(), 1u);
    for (const Tick& t : s.ticks.major) EXPECT_LE(t.label.size(), 12u) << t.label;
    if (!c.data.empty && c.axis.min == std::nullopt && c.axis.max == std::nullopt) {
      EXPECT_LE(s.lo, c.data.lo);
      EXPECT_GE(s.hi, c.data.hi);
    }
  }
}

TEST(Axis, LogEndsWidenToTheNext125) {
  const Scale s = settled({.type = AxisType::Log}, of({2.1, 1430}, AxisType::Log));
  EXPECT_DOUBLE_EQ(s.lo, 2);
  EXPECT_DOUBLE_EQ(s.hi, 2000);
}

TEST(Axis, AFixedStepIsDoubledUntilLabelsFit) {
  const Scale s = settle({.min = 0, .max = 360, .step = 45}, {}, 0, 330, 72);
  std::vector<double> values;
  for (const Tick& t : s.ticks.major) values.push_back(t.value);
  EXPECT_EQ(values, (std::vector<double>{0, 90, 180, 270, 360}));
  EXPECT_EQ(s.ticks.major[1].label, "90");
}

TEST(Axis, ValueToPixel) {
  Scale linear;
  linear.lo = -10;
  linear.hi = 30;
  linear.p_lo = 500;
  linear.p_hi = 100;
  EXPECT_DOUBLE_EQ(linear.to_pixel(-10), 500);
  EXPECT_DOUBLE_EQ(linear.to_pixel(30), 100);
  EXPECT_DOUBLE_EQ(linear.to_pixel(0), 400);
  EXPECT_DOUBLE_EQ(linear.to_pixel(70), -300);  // beyond the end, on past it

  Scale log;
  log.type = AxisType::Log;
  log.lo = 1;
  log.hi = 1000;
  log.p_lo = 100;
  log.p_hi = 700;
  EXPECT_DOUBLE_EQ(log.to_pixel(1), 100);
  EXPECT_DOUBLE_EQ(log.to_pixel(10), 300);
  EXPECT_NEAR(log.to_pixel(std::sqrt(1000.0)), 400, 1e-9);
  EXPECT_NEAR(log.to_pixel(2), 100 + 200 * std::log10(2.0), 1e-9);
  EXPECT_TRUE(log.in_domain(1e-3));
  log.lo = 1e-300;
  log.hi = 1e300;
  EXPECT_NEAR(log.to_pixel(1e150), 550, 1e-9);
  EXPECT_FALSE(log.in_domain(0));
  EXPECT_FALSE(log.in_domain(NAN));
  EXPECT_FALSE(linear.in_domain(kInf));
}

}  // namespace
}  // namespace pilnet::plot
