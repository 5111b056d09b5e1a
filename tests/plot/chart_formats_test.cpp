// Every chart kind in every format, at the default size and another: the SVG
// is well-formed XML of that size, the PNG and the PDF (drawn by pdftoppm,
// where it is installed) have that size, are not blank, and show each
// series' colour where the chart's transform puts a known point of it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/ngspice/ngspice_run.hpp"
#include "tests/plot/chart_fixtures.hpp"
#include "tests/plot/drawing_checks.hpp"
#include "tests/plot/picture.hpp"

namespace pilnet::test {
namespace {

const plot::Size kSizes[] = {plot::kDefaultSize, {1200, 500}};

void expect_pixels(const Image& image, const std::vector<Expected>& expected) {
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.what);
    EXPECT_EQ(near_around(image, e.at, e.colour, e.reach, e.tolerance), e.shown)
        << "at " << e.at.x << ", " << e.at.y;
  }
}

// Runs check on each chart kind drawn in the format at each size.
void each_rendering(
    plot::Format format,
    const std::function<void(const ChartFixture&, plot::Size, const std::string&)>& check) {
  for (const ChartFixture& f : chart_fixtures()) {
    for (const plot::Size size : kSizes) {
      SCOPED_TRACE(f.name + " " + std::to_string(size.width) + "x" + std::to_string(size.height));
      const plot::Rendering r = f.render(format, size);
      ASSERT_EQ(r.status, plot::Status::Done);
      check(f, size, r.bytes);
    }
  }
}

void expect_picture(const std::optional<Image>& image, const ChartFixture& f, plot::Size size) {
  ASSERT_TRUE(image) << "it cannot be read back";
  EXPECT_EQ(image->width, size.width);
  EXPECT_EQ(image->height, size.height);
  EXPECT_GT(colour_count(*image), 20u);
  expect_pixels(*image, f.expected(size));
}

TEST(ChartFormats, SvgIsWellFormedXmlOfTheAskedSize) {
  each_rendering(plot::Format::Svg,
                 [](const ChartFixture&, plot::Size size, const std::string& bytes) {
                   const SvgRoot root = parse_svg(bytes);
                   EXPECT_EQ(root.error, "");
                   EXPECT_EQ(root.element, "svg");
                   EXPECT_EQ(root.width, std::to_string(size.width) + "px");
                   EXPECT_EQ(root.height, std::to_string(size.height) + "px");
                 });
}

// At the smallest size and the default: no empty box behind text, no text
// below the legible height, overlapping or off the picture, no legend over
// the data, every swatch painted as its marks.
TEST(ChartFormats, EveryKindReadsAtTheSmallestAndTheDefaultSize) {
  for (const ChartFixture& f : chart_fixtures()) {
    for (const plot::Size size : {plot::kSmallestSize, plot::kDefaultSize}) {
      SCOPED_TRACE(f.name + " " + std::to_string(size.width) + "x" + std::to_string(size.height));
      const plot::Rendering r = f.render(plot::Format::Svg, size);
      ASSERT_EQ(r.status, plot::Status::Done);
      for (const std::string& fault : legibility_faults(read_svg(r.bytes), size, f.legends(size))) {
        ADD_FAILURE() << fault;
      }
    }
  }
}

TEST(ChartFormats, PngHasTheSizeAndTheSeriesWhereTheTransformPutsThem) {
  each_rendering(plot::Format::Png,
                 [](const ChartFixture& f, plot::Size size, const std::string& bytes) {
                   expect_picture(decode_png(bytes), f, size);
                 });
}

TEST(ChartFormats, PdfOpensWithTheSizeAndTheSeriesInPlace) {
  const auto pdftoppm = find_on_path("pdftoppm");
  if (!pdftoppm) GTEST_SKIP() << "pdftoppm is not on PATH (Debian package poppler-utils)";
  each_rendering(plot::Format::Pdf,
                 [&](const ChartFixture& f, plot::Size size, const std::string& bytes) {
                   EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
                   expect_picture(render_pdf(bytes, *pdftoppm), f, size);
                 });
}

}  // namespace
}  // namespace pilnet::test
