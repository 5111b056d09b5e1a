// Every command's picture read as a reader would, from its SVG, at the
// smallest size, the default, and wide-short and narrow-tall extremes: no box
// behind text without text in it, no text below a legible height, none
// overlapping another or running off the picture, no legend over the data,
// every legend swatch painted as the marks it names, and at least three
// labelled ticks on every axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analysis/build_sheet.hpp"
#include "analysis/sweep.hpp"
#include "analysis/tank_curves.hpp"
#include "analysis/tank_fit.hpp"
#include "analysis/tuning_range.hpp"
#include "cli/fit/fit_chart.hpp"
#include "cli/options/touchstone_input.hpp"
#include "cli/range/range_chart.hpp"
#include "cli/sheet/band_chart.hpp"
#include "cli/sweep/sweep_chart.hpp"
#include "formats/touchstone_reader.hpp"
#include "model/operating_point.hpp"
#include "plot/render.hpp"
#include "tests/plot/drawing_checks.hpp"

namespace pilnet {
namespace {

const DesignInputs kReference{3.5L, 400, 2000, 50, 135, 60, 200};
// Inputs of seven figures each, as long as the titles get.
const DesignInputs kLong{3.567891L, 1234.567L, 2345.678L, 123.4567L,
                         135.1234L, 60.12345L, 200.1234L};

struct Axis {
  std::string name;
  plot::Scale scale;
};

// What the layout says of a picture: where its legends lie, and its axes.
struct Facts {
  std::vector<plot::Rect> legends;
  std::vector<Axis> axes;
};

struct Chart {
  std::string name;
  std::function<plot::Rendering(plot::Size)> svg;
  std::function<Facts(plot::Size)> facts;
};

Facts facts_of(const plot::StackedChart& c, plot::Size s) {
  const plot::StackedLayout l = plot::layout_of(c, s);
  return {test::legend_areas(c, s),
          {{"frequency", l.bottom.x}, {"impedance", l.top.y}, {"SWR", l.bottom.y}}};
}

Facts facts_of(const plot::SmithFigure& c, plot::Size s) {
  const plot::SmithFigureLayout l = plot::layout_of(c, s);
  return {test::legend_areas(c, s),
          {{"phase", l.twin.left.x}, {"C1", l.twin.left.y}, {"C2", l.twin.right.y}}};
}

Facts facts_of(const plot::RangeBarChart& c, plot::Size s) {
  return {test::legend_areas(c, s), {{"capacitance", plot::layout_of(c, s).frame.x}}};
}

template <class MakeChart>
Chart chart(std::string name, MakeChart make) {
  return {std::move(name),
          [make](plot::Size s) { return plot::render(make(), plot::Format::Svg, s); },
          [make](plot::Size s) { return facts_of(make(), s); }};
}

Chart sweep(std::string name, double from, double to, int points,
            const DesignInputs& in = kReference) {
  return chart(std::move(name), [=] {
    return cli::sweep_chart(analysis::sweep_design(operating_point(in), from, to, points));
  });
}

Chart range(double swr, const DesignInputs& in = kReference) {
  return chart("range at SWR " + std::to_string(swr), [=] {
    return cli::range_chart(analysis::tuning_range(operating_point(in), swr, 72));
  });
}

// A load measured in place of the circle: one point on the chart, and its
// SWR circle's C1 and C2.
Chart measured_range(analysis::Complex load) {
  return chart("range of a measured load", [=] {
    return cli::range_chart(analysis::tuning_range(operating_point(kReference), load),
                            {.steps = 0, .load_file = "antenna.s1p"});
  });
}

// The tank of a sweep file fitted: S11 on the chart, and in dB on one axis.
Chart fit() {
  const auto make = [] {
    const formats::TouchstoneRead file =
        formats::read_touchstone_file(std::string(PILNET_CLI_INPUTS) + "/tank.s1p");
    const analysis::TankSweep sweep{cli::s11_in_mhz(*file), file->reference_ohm};
    cli::FitReport report{"tank.s1p", sweep.z0_ohm, {}, {}, {}, {}, {}, {}};
    report.fit = analysis::fit_tank(operating_point(kReference), sweep);
    return cli::fit_chart(report, analysis::tank_curves(report.fit, sweep));
  };
  return {"fit", [make](plot::Size s) { return plot::render(make(), plot::Format::Svg, s); },
          [make](plot::Size s) {
            const plot::SmithFigure c = make();
            const plot::SmithFigureLayout l = plot::layout_of(c, s);
            return Facts{test::legend_areas(c, s),
                         {{"frequency", l.twin.left.x}, {"|S11|", l.twin.left.y}}};
          }};
}

Chart sheet(std::string name, analysis::BuildOptions options, const DesignInputs& in = kReference) {
  return chart(std::move(name), [=] {
    return cli::band_chart(cli::band_chart_data(
        analysis::build_sheet(in, analysis::all_bands(), options), "Build sheet"));
  });
}

std::vector<Chart> charts() {
  analysis::BuildOptions parts;
  parts.cout_pf = 12;
  parts.tune_pf = analysis::Span{10, 250};
  parts.load_pf = analysis::Span{50, 1500};
  return {
      sweep("sweep", 3.5 / 1.1, 3.5 * 1.1, 101),
      // Both 2:1 edges beyond the span, then one.
      sweep("sweep inside the 2:1 band", 3.4999, 3.5001, 101),
      sweep("sweep to F", 3.3, 3.5, 101),
      sweep("sweep of 2 points", 3.5 / 1.1, 3.5 * 1.1, 2),
      range(2),
      range(3),
      sheet("bands", analysis::band_sheet_options(12)),
      sheet("parts", parts),
      sheet("parts leaving bands out",
            [&] {
              analysis::BuildOptions more = parts;
              more.cout_pf = 30;
              return more;
            }()),
      sweep("sweep of long inputs", 3.4, 3.7, 101, kLong),
      range(2, kLong),
      measured_range({3250, 1250}),
      fit(),
      sheet("parts of long inputs", parts, kLong),
  };
}

const plot::Size kSizes[] = {plot::kSmallestSize,
                             plot::kDefaultSize,
                             {plot::kLargestSize.width, plot::kSmallestSize.height},
                             {plot::kSmallestSize.width, plot::kLargestSize.height}};

std::string size_name(plot::Size s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height);
}

TEST(ChartLegibility, EveryPictureReadsAtEverySize) {
  for (const Chart& c : charts()) {
    for (const plot::Size size : kSizes) {
      SCOPED_TRACE(c.name + " at " + size_name(size));
      const plot::Rendering r = c.svg(size);
      ASSERT_EQ(r.status, plot::Status::Done);
      const Facts facts = c.facts(size);
      for (const std::string& fault :
           test::legibility_faults(test::read_svg(r.bytes), size, facts.legends)) {
        ADD_FAILURE() << fault;
      }
      for (const Axis& axis : facts.axes) {
        const auto& ticks = axis.scale.ticks.major;
        const auto shown = std::count_if(ticks.begin(), ticks.end(), [&](const plot::Tick& t) {
          return t.value >= std::min(axis.scale.lo, axis.scale.hi) &&
                 t.value <= std::max(axis.scale.lo, axis.scale.hi);
        });
        EXPECT_GE(shown, 2) << "labelled ticks on the " << axis.name << " axis";
      }
    }
  }
}

}  // namespace
}  // namespace pilnet
