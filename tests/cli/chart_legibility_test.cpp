// Every command's picture read as a reader would, from its SVG, at the
// smallest size, the default, and wide-short and narrow-tall extremes: no box
// behind text without text in it, no legend over the data, and every legend
// swatch painted as the marks it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analysis/build_sheet.hpp"
#include "analysis/sweep.hpp"
#include "analysis/tuning_range.hpp"
#include "cli/range/range_chart.hpp"
#include "cli/sheet/band_chart.hpp"
#include "cli/sweep/sweep_chart.hpp"
#include "model/operating_point.hpp"
#include "plot/render.hpp"
#include "tests/plot/drawing_checks.hpp"

namespace pilnet {
namespace {

const DesignInputs kReference{3.5L, 400, 2000, 50, 135, 60, 200};

// Where a picture's legends lie, by its layout.
struct Chart {
  std::string name;
  std::function<plot::Rendering(plot::Size)> svg;
  std::function<std::vector<plot::Rect>(plot::Size)> legends;
};

std::vector<plot::Rect> legends_of(const plot::StackedChart& c, plot::Size s) {
  const plot::StackedLayout l = plot::layout_of(c, s);
  return {l.top_legend.area, l.bottom_legend.area};
}

// The Smith chart's legend names a set of no points too ("unmatched (0)"),
// whose swatch has no mark to be compared with.
std::vector<plot::Rect> legends_of(const plot::SmithFigure& c, plot::Size s) {
  const plot::SmithFigureLayout l = plot::layout_of(c, s);
  const bool each_drawn =
      std::all_of(c.smith.sets.begin(), c.smith.sets.end(),
                  [](const plot::PointSet& set) { return !set.points.empty(); });
  if (!each_drawn) return {l.twin.legend.area};
  return {l.smith_legend, l.twin.legend.area};
}

std::vector<plot::Rect> legends_of(const plot::RangeBarChart& c, plot::Size s) {
  return {plot::layout_of(c, s).legend};
}

template <class MakeChart>
Chart chart(std::string name, MakeChart make) {
  return {std::move(name),
          [make](plot::Size s) { return plot::render(make(), plot::Format::Svg, s); },
          [make](plot::Size s) { return legends_of(make(), s); }};
}

Chart sweep(std::string name, double from, double to, int points) {
  return chart(std::move(name), [=] {
    return cli::sweep_chart(analysis::sweep_design(operating_point(kReference), from, to, points));
  });
}

Chart range(double swr) {
  return chart("range at SWR " + std::to_string(swr), [=] {
    return cli::range_chart(analysis::tuning_range(operating_point(kReference), swr, 72));
  });
}

Chart sheet(std::string name, analysis::BuildOptions options) {
  return chart(std::move(name), [=] {
    return cli::band_chart(cli::band_chart_data(
        analysis::build_sheet(kReference, analysis::all_bands(), options), "Build sheet"));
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
      const test::SvgDrawing d = test::read_svg(r.bytes);
      EXPECT_EQ(d.error, "");
      EXPECT_FALSE(d.texts.empty());
      for (const auto& faults : {test::empty_text_boxes(d), test::legends_over_data(d),
                                 test::swatches_unlike_marks(d, c.legends(size))}) {
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
      }
    }
  }
}

}  // namespace
}  // namespace pilnet
