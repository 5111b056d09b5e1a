// Charts of data no caller should send, still drawn in every format: nothing
// crashes, every picture is made.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "plot/render.hpp"
#include "tests/plot/chart_fixtures.hpp"

namespace pilnet::plot {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  std::string what;
  std::function<Rendering(Format, Size)> render;
};

template <class Chart>
Case case_of(std::string what, Chart chart) {
  return {std::move(what), [chart](Format f, Size s) { return render(chart, f, s); }};
}

std::vector<Case> cases() {
  std::vector<Case> out;
  out.push_back(case_of("empty two panels", StackedChart{}));
  out.push_back(case_of("empty Smith figure", SmithFigure{}));
  out.push_back(case_of("empty bars", RangeBarChart{}));

  StackedChart wild = test::stacked_fixture();
  wild.title = std::string(400, 'W');
  wild.x_values = {1, 1, 1};
  wild.top.series[0].y = {NAN, kInf, -1e308};
  wild.top.series[1].y = {1.7e308, -1.7e308, 0};
  wild.bottom.series[0].y = {5};
  wild.bottom.shades = {{kInf, NAN, "", ""},
                        {9, -9, "a very long edge label", "another one"},
                        {1e308, -1e308, "past", "both ends"}};
  wild.markers = {{NAN, "nowhere"}, {1e300, "far"}};
  out.push_back(case_of("two panels of wild values", wild));

  StackedChart log_only_negative = test::stacked_fixture();
  log_only_negative.top.y.type = AxisType::Log;
  for (double& v : log_only_negative.top.series[0].y) v = -v;
  log_only_negative.top.series[1].y.clear();
  out.push_back(case_of("log axis without a positive value", log_only_negative));

  SmithFigure smith = test::smith_fixture();
  smith.smith.sets[0].points = {{NAN, 0}, {2, 0}, {kInf, kInf}, {0.9999999999, 0}};
  smith.twin.left_series[0].y.assign(smith.twin.x_values.size(), NAN);
  smith.twin.x = {.min = 10, .max = -10, .step = -45};
  out.push_back(case_of("Smith points off the chart, a twin axis of gaps", smith));

  RangeBarChart bars = test::bars_fixture();
  bars.x.min.reset();
  bars.x.max.reset();
  bars.rows.push_back({"only below zero",
                       {{{-9, -1}, Range{-5, 0}, kInf, "note"}},
                       {0, 7, 0},
                       std::string(90, 'D')});
  bars.rows.push_back(
      {"many bars", std::vector<Bar>(9, Bar{{1e-300, 1e300}, {}, 1e299, ""}), {}, ""});
  bars.rows.push_back({std::string(200, 'C'), {}, {}, ""});
  out.push_back(case_of("bars beyond any axis", bars));
  return out;
}

TEST(DegenerateCharts, EveryFormatAtTheSmallestAndDefaultSizes) {
  for (const Case& c : cases()) {
    for (const Format f : {Format::Svg, Format::Png, Format::Pdf}) {
      for (const Size s : {kSmallestSize, kDefaultSize}) {
        SCOPED_TRACE(c.what + " " + std::to_string(static_cast<int>(f)) + " " +
                     std::to_string(s.width));
        const Rendering r = c.render(f, s);
        EXPECT_EQ(r.status, Status::Done);
        EXPECT_FALSE(r.bytes.empty());
      }
    }
  }
}

TEST(DegenerateCharts, TheLargestSize) {
  const Rendering r = render(test::stacked_fixture(), Format::Png, kLargestSize);
  EXPECT_EQ(r.status, Status::Done);
}

}  // namespace
}  // namespace pilnet::plot
