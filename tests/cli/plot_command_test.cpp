// The pictures of sweep, range, bands, parts and fit drawn through the command, in every
// format: the file has the asked size, the report on standard output is the
// one without --plot, and each series' colour stands where the chart's
// transform puts a value worked out apart from the drawing (the tests' own
// ladder, the reflection of a load written out, the command's own JSON).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/build_sheet.hpp"
#include "analysis/design_point.hpp"
#include "analysis/sweep.hpp"
#include "analysis/tank_curves.hpp"
#include "analysis/tuning_range.hpp"
#include "cli/fit/fit_chart.hpp"
#include "cli/options/touchstone_input.hpp"
#include "cli/range/range_chart.hpp"
#include "cli/sheet/band_chart.hpp"
#include "cli/sweep/sweep_chart.hpp"
#include "formats/touchstone_reader.hpp"
#include "model/operating_point.hpp"
#include "plot/measures.hpp"
#include "plot/render.hpp"
#include "plot/style.hpp"
#include "tests/analysis/reference_ladder.hpp"
#include "tests/cli/run_command.hpp"
#include "tests/ngspice/ngspice_run.hpp"
#include "tests/plot/chart_fixtures.hpp"
#include "tests/plot/picture.hpp"

namespace pilnet {
namespace {

namespace fs = std::filesystem;
using test::Image;
using Words = std::vector<std::string>;

const DesignInputs kReference{3.5L, 400, 2000, 50, 135, 60, 200};
const plot::Colour kFirst = plot::series_style(0).colour;
const plot::Colour kSecond = plot::series_style(1).colour;

std::string file_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A colour the picture must show within reach pixels of a point.
struct Pixel {
  std::string what;
  plot::Point at;
  plot::Colour colour;
  int reach = 1;
};

double value(Real r) {
  return analysis::value_of(r);
}

// The impedance the design's network presents at the anode at f_mhz, by the
// tests' own ladder.
test::LongComplex ladder_impedance(const DesignState& s, double f_mhz) {
  return test::anode_impedance(
      {f_mhz, value(s.C1), value(s.L1), value(s.C2), value(s.L2), value(s.QI), {value(s.R3), 0}});
}

// The SWR of that impedance against R1.
double ladder_swr(const DesignState& s, double f_mhz) {
  const long double r1 = value(s.R1);
  const test::LongComplex z = ladder_impedance(s, f_mhz);
  const double g = static_cast<double>(std::abs((z - r1) / (z + r1)));
  return (1 + g) / (1 - g);
}

// The reference design's sweep, F / 1.1 to 1.1 F in 101 points: R and SWR at a
// sample frequency from the tests' own ladder; the shade between the 2:1
// edges, as design reports them, above the curve at F.
std::vector<Pixel> sweep_pixels(plot::Size size) {
  const OperatingPoint at = operating_point(kReference);
  const double f = value(at.design.F), from = f / 1.1, to = f * 1.1;
  const plot::StackedLayout l =
      plot::layout_of(cli::sweep_chart(analysis::sweep_design(at, from, to, 101)), size);
  const double f40 = analysis::sweep_frequency(from, to, 101, 40);
  const test::LongComplex z = ladder_impedance(at.design, f40);
  const nlohmann::ordered_json band =
      test::design_json_of(test::reference_inputs())["network"]["bandwidth_2to1_mhz"];
  const double middle = (band["min"].get<double>() + band["max"].get<double>()) / 2;
  return {
      {"R at a sample", l.top.to_pixel(f40, static_cast<double>(z.real())), kFirst},
      {"X at a sample (dashed)", l.top.to_pixel(f40, static_cast<double>(z.imag())), kSecond, 4},
      {"SWR at a sample", l.bottom.to_pixel(f40, ladder_swr(at.design, f40)), kFirst},
      {"2:1 band shaded", l.bottom.to_pixel(middle, 4), plot::kShade},
  };
}

// The SWR 3 circle's loads: the reflection of the load at phase k 360/72
// against R3 is (1/2) e^(j phase) by the circle's definition; the C1 that
// range --json gives for a matched phase on the left axis.
std::vector<Pixel> range_pixels(plot::Size size) {
  const analysis::TuningRange r =
      analysis::tuning_range(operating_point(kReference), /*swr=*/3, /*steps=*/72);
  const plot::SmithFigureLayout l = plot::layout_of(cli::range_chart(r), size);
  const test::Run json = test::run(
      test::joined({"range"}, test::joined(test::reference_inputs(), {"--swr", "3", "--json"})));
  const nlohmann::ordered_json loads = nlohmann::ordered_json::parse(json.out)["loads"];
  std::vector<Pixel> pixels;
  bool hollow = false;
  for (const auto& load : loads) {
    const double phase = load["phase_deg"];
    const std::complex<double> g = std::polar(0.5, phase * std::numbers::pi / 180);
    if (load["c1_pf"].is_null() && !hollow) {
      // The ring, not its hole.
      const plot::Point p = l.disc.to_pixel(g);
      pixels.push_back({"an unmatched load's ring", {p.x + 4, p.y}, kSecond});
      hollow = true;
    }
    if (phase == 90) {
      pixels.push_back({"the matched load at 90 degrees", l.disc.to_pixel(g), kFirst});
      pixels.push_back({"its C1", l.twin.left.to_pixel(90, load["c1_pf"].get<double>()), kFirst});
    }
  }
  EXPECT_TRUE(hollow) << "SWR 3 leaves loads unmatched";
  return pixels;
}

// The 80 m row's two bars, at the middle (on the log axis) of the spans that
// bands --json gives.
std::vector<Pixel> bands_pixels(plot::Size size) {
  const std::vector<analysis::Band> bands{*analysis::band_named("160"), *analysis::band_named("80"),
                                          *analysis::band_named("60")};
  const analysis::BuildSheet sheet =
      analysis::build_sheet(kReference, bands, analysis::band_sheet_options(/*cout_pf=*/12));
  const plot::BarLayout l =
      plot::layout_of(cli::band_chart(cli::band_chart_data(sheet, "Band sheet")), size);
  const test::Run json = test::run({"bands", "400", "2000", "50", "135", "60", "200", "--cout",
                                    "12", "--only", "160,80,60", "--json"});
  const nlohmann::ordered_json row = nlohmann::ordered_json::parse(json.out)["bands"][1];
  EXPECT_EQ(row["band"], "80");
  const auto middle = [&](const char* key) {
    return std::sqrt(row["edges"]["low"][key].get<double>() *
                     row["edges"]["high"][key].get<double>());
  };
  const auto at = [&](std::size_t lane, double pf) {
    return plot::Point{l.frame.x.to_pixel(pf), l.lane(1, lane).centre_y()};
  };
  return {
      {"80 m tune bar", at(0, middle("tune_pf")), kFirst},
      {"80 m load bar", at(1, middle("c2_pf")), kSecond},
  };
}

// The build sheet's rows for 160, 80 and 20 m with the variables' ranges: the
// 160 m load bar shifted down by its padder, the tune variable's range shaded
// where the 80 m band needs none of it, and the raised 20 m band's tune bar,
// all at spans that parts --json gives.
std::vector<Pixel> parts_pixels(plot::Size size) {
  const Words args{"parts", "400",    "2000",   "50",     "135",     "60",     "200",      "--cout",
                   "12",    "--tune", "10-250", "--load", "50-1500", "--only", "160,80,20"};
  analysis::BuildOptions options;
  options.cout_pf = 12;
  options.tune_pf = analysis::Span{10, 250};
  options.load_pf = analysis::Span{50, 1500};
  const std::vector<analysis::Band> bands{*analysis::band_named("160"), *analysis::band_named("80"),
                                          *analysis::band_named("20")};
  const plot::BarLayout l =
      plot::layout_of(cli::band_chart(cli::band_chart_data(
                          analysis::build_sheet(kReference, bands, options), "Build sheet")),
                      size);
  const test::Run json = test::run(test::joined(args, {"--json"}));
  const nlohmann::ordered_json rows = nlohmann::ordered_json::parse(json.out)["bands"];
  EXPECT_EQ(rows[0]["band"], "160");
  EXPECT_TRUE(rows[2]["theta_raised"].get<bool>());
  const double pad = rows[0]["load_padder_pf"].get<double>();
  const double c2_min = rows[0]["c2_pf"]["min"].get<double>();
  const nlohmann::ordered_json& tune20 = rows[2]["tune_pf"];
  const auto at = [&](std::size_t row, std::size_t lane, double pf) {
    return plot::Point{l.frame.x.to_pixel(pf), l.lane(row, lane).centre_y()};
  };
  return {
      // Below the least C2 the band needs: only the shifted bar reaches there.
      {"160 m load bar less its padder", at(0, 1, std::sqrt((c2_min - pad) * c2_min)), kSecond},
      {"the tune variable beside 80 m", at(1, 0, 200), test::tint(kFirst)},
      {"20 m tune bar",
       at(2, 0, std::sqrt(tune20["min"].get<double>() * tune20["max"].get<double>())), kFirst},
  };
}

// A misbuilt tank's sweep fitted: the measured S11 at a sample point of the
// file on the Smith chart and in dB on the right, where the file's own
// numbers put it; the designed tank's S11 there, from the tests' own ladder.
const std::string kTank = std::string(PILNET_CLI_INPUTS) + "/tank.s1p";

std::vector<Pixel> fit_pixels(plot::Size size) {
  const formats::TouchstoneRead file = formats::read_touchstone_file(kTank);
  EXPECT_TRUE(file.ok());
  const analysis::TankSweep sweep{cli::s11_in_mhz(*file), file->reference_ohm};
  const OperatingPoint at = operating_point(kReference);
  cli::FitReport report{kTank, sweep.z0_ohm, {}, {}, {}, analysis::fit_tank(at, sweep), {}, {}};
  EXPECT_TRUE(report.fit.fitted);
  const plot::SmithFigureLayout l =
      plot::layout_of(cli::fit_chart(report, analysis::tank_curves(report.fit, sweep)), size);
  const formats::TouchstonePoint& sample = file->points[10];  // 3 MHz, clear of the legend
  const double f = sample.f_hz / 1e6;
  const DesignState& s = at.design;
  const test::LongComplex z = test::output_impedance(
      {f, value(s.C1), value(s.L1), value(s.C2), value(s.L2), value(s.QI), {}}, value(s.R1));
  const test::LongComplex designed = (z - 50.0L) / (z + 50.0L);
  const std::complex<double> g(static_cast<double>(designed.real()),
                               static_cast<double>(designed.imag()));
  const plot::Colour third = plot::series_style(2).colour;
  return {
      // Each under the fitted tank's dashed line, seen beside it.
      {"the measured point", l.disc.to_pixel(sample.s11), kFirst, 3},
      {"the measured |S11|", l.twin.left.to_pixel(f, 20 * std::log10(std::abs(sample.s11))), kFirst,
       4},
      {"the designed S11 (dotted)", l.disc.to_pixel(g), third, 4},
      {"the designed |S11| (dotted)", l.twin.left.to_pixel(f, 20 * std::log10(std::abs(g))), third,
       4},
  };
}

struct Picture {
  std::string name;
  Words args;  // the command and its inputs
  std::function<std::vector<Pixel>(plot::Size)> pixels;
};

const Picture kPictures[] = {
    {"sweep", {"sweep", "3.5", "400", "2000", "50", "135", "60", "200"}, sweep_pixels},
    {"range",
     {"range", "3.5", "400", "2000", "50", "135", "60", "200", "--swr", "3"},
     range_pixels},
    {"bands",
     {"bands", "400", "2000", "50", "135", "60", "200", "--cout", "12", "--only", "160,80,60"},
     bands_pixels},
    {"parts",
     {"parts", "400", "2000", "50", "135", "60", "200", "--cout", "12", "--tune", "10-250",
      "--load", "50-1500", "--only", "160,80,20"},
     parts_pixels},
    {"fit", {"fit", kTank, "3.5", "400", "2000", "50", "135", "60", "200"}, fit_pixels},
};

const plot::Size kSizes[] = {plot::kDefaultSize, {1200, 500}};

class PlotCommand : public ::testing::Test {
 protected:
  // Runs the picture's command with --plot into a file named name (and the
  // size where it is not the default); the report must be the one without
  // --plot. Returns the file's bytes.
  std::string draw(const Picture& p, plot::Size size, const std::string& name) {
    const fs::path file = dir_.path() / name;
    Words args = test::joined(p.args, {"--plot", file.string()});
    if (size.width != plot::kDefaultSize.width || size.height != plot::kDefaultSize.height) {
      args = test::joined(
          args, {"--plot-size", std::to_string(size.width) + "x" + std::to_string(size.height)});
    }
    const test::Run with = test::run(args);
    const test::Run without = test::run(p.args);
    EXPECT_EQ(with.code, 0) << with.err;
    EXPECT_EQ(with.err, "");
    EXPECT_EQ(with.out, without.out);
    EXPECT_TRUE(fs::is_regular_file(file));
    return file_text(file);
  }

  void expect_picture(const std::optional<Image>& image, const Picture& p, plot::Size size) {
    ASSERT_TRUE(image) << "it cannot be read back";
    EXPECT_EQ(image->width, size.width);
    EXPECT_EQ(image->height, size.height);
    EXPECT_GT(test::colour_count(*image), 20u) << "blank";
    for (const Pixel& px : p.pixels(size)) {
      SCOPED_TRACE(px.what);
      EXPECT_TRUE(test::near_around(*image, px.at, px.colour, px.reach))
          << "at " << px.at.x << ", " << px.at.y;
    }
  }

  test::TemporaryDirectory dir_;
};

TEST_F(PlotCommand, SvgIsWellFormedXmlOfTheAskedSize) {
  for (const Picture& p : kPictures) {
    for (const plot::Size size : kSizes) {
      SCOPED_TRACE(p.name + " " + std::to_string(size.width));
      const test::SvgRoot root = test::parse_svg(draw(p, size, p.name + ".svg"));
      EXPECT_EQ(root.error, "");
      EXPECT_EQ(root.element, "svg");
      EXPECT_EQ(root.width, std::to_string(size.width) + "px");
      EXPECT_EQ(root.height, std::to_string(size.height) + "px");
    }
  }
}

TEST_F(PlotCommand, PngShowsEachSeriesWhereTheTransformPutsItsKnownValues) {
  for (const Picture& p : kPictures) {
    for (const plot::Size size : kSizes) {
      SCOPED_TRACE(p.name + " " + std::to_string(size.width));
      // The extension in capitals chooses the format as well.
      expect_picture(test::decode_png(draw(p, size, p.name + ".PNG")), p, size);
    }
  }
}

TEST_F(PlotCommand, PdfOpensWithEachSeriesInPlace) {
  const auto pdftoppm = test::find_on_path("pdftoppm");
  if (!pdftoppm) GTEST_SKIP() << "pdftoppm is not on PATH (Debian package poppler-utils)";
  for (const Picture& p : kPictures) {
    for (const plot::Size size : kSizes) {
      SCOPED_TRACE(p.name + " " + std::to_string(size.width));
      const std::string pdf = draw(p, size, p.name + ".pdf");
      EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
      expect_picture(test::render_pdf(pdf, *pdftoppm), p, size);
    }
  }
}

// With two rows in the report, F / 1.1 and 1.1 F, the SWR curve still dips to
// the design's SWR at F, 1.04 by the tests' own ladder, and passes there
// within a line's width: a line straight between the rows would read 4.8.
TEST_F(PlotCommand, TheSwrCurveOfTwoRowsPassesThroughTheSwrAtF) {
  const fs::path file = dir_.path() / "two.png";
  const test::Run r =
      test::run(test::joined({"sweep"}, test::joined(test::reference_inputs(),
                                                     {"--points", "2", "--plot", file.string()})));
  ASSERT_EQ(r.code, 0) << r.err;
  const OperatingPoint at = operating_point(kReference);
  const double f = value(at.design.F);
  const plot::StackedLayout l = plot::layout_of(
      cli::sweep_chart(analysis::sweep_design(at, f / 1.1, f * 1.1, 2)), plot::kDefaultSize);
  const double swr = ladder_swr(at.design, f);
  EXPECT_NEAR(swr, 1.04, 0.005);
  const auto picture = test::decode_png(file_text(file));
  ASSERT_TRUE(picture);
  // Either side of the dashed line that marks F, down the whole panel.
  const double x = l.bottom.x.to_pixel(f);
  for (const double side : {-1.0, 1.0}) {
    SCOPED_TRACE(side);
    const plot::Rect column{x + side * 3 - 1, l.bottom.area.top, 2, l.bottom.area.height};
    const auto curve = test::centroid(*picture, kFirst, column);
    ASSERT_TRUE(curve);
    EXPECT_NEAR(curve->y, l.bottom.y.to_pixel(swr), plot::measures_for(plot::kDefaultSize).line);
  }
}

// At SWR 3 the C2 nearest the design's passes from one solution to the other
// between the circle's loads at 225 and 230 degrees, and C1 with it from 75.6
// to 53.6 pF (range --json). No line crosses the values between the two
// there, as a line joining the two solutions would; a dotted line marks the
// change; and both solutions are drawn either side of it.
TEST_F(PlotCommand, TheRangeChartBreaksWhereTheSolutionChanges) {
  const fs::path file = dir_.path() / "range.png";
  const Words args =
      test::joined({"range"}, test::joined(test::reference_inputs(), {"--swr", "3"}));
  ASSERT_EQ(test::run(test::joined(args, {"--plot", file.string()})).code, 0);
  const nlohmann::ordered_json loads =
      nlohmann::ordered_json::parse(test::run(test::joined(args, {"--json"})).out)["loads"];
  ASSERT_EQ(loads[45]["phase_deg"], 225);
  ASSERT_EQ(loads[46]["phase_deg"], 230);
  const double before = loads[45]["c1_pf"], after = loads[46]["c1_pf"];
  ASSERT_GT(before - after, 20) << "the solution changes there";

  const plot::TwinLayout l =
      plot::layout_of(cli::range_chart(analysis::tuning_range(operating_point(kReference), 3, 72)),
                      plot::kDefaultSize)
          .twin;
  const auto picture = test::decode_png(file_text(file));
  ASSERT_TRUE(picture);
  // From C1 a little above the lower to a little below the higher, at each
  // phase in between.
  const double top = l.left.y.to_pixel(before - 3), bottom = l.left.y.to_pixel(after + 3);
  bool marked = false;
  for (double phase = 225.25; phase < 230; phase += 0.25) {
    SCOPED_TRACE(phase);
    const double x = l.left.x.to_pixel(phase);
    for (double y = top; y <= bottom; y += 1) {
      EXPECT_FALSE(test::near(picture->at(plot::Point{x, y}), kFirst)) << "a line at " << y;
    }
    for (double y = top; y <= bottom; y += 1) {
      // A thin dotted line, grey where it covers part of a pixel.
      marked = marked || test::near(picture->at(plot::Point{x, y}), plot::kInk, 100);
    }
  }
  EXPECT_TRUE(marked) << "a mark between the two solutions";
  // Either side, the C1 kept, bold, and the other solution's, thin.
  const analysis::TuningRange r = analysis::tuning_range(operating_point(kReference), 3, 72);
  for (const std::size_t k : {44u, 47u}) {
    const analysis::RangeLoad& load = r.loads[k];
    SCOPED_TRACE(load.phase_deg);
    ASSERT_TRUE(load.match && load.other);
    for (const double pf : {load.match->c1_pf, load.other->c1_pf}) {
      EXPECT_TRUE(test::near_around(*picture, l.left.to_pixel(load.phase_deg, pf), kFirst)) << pf;
    }
  }
}

// The reflection of z ohms against r3 written out: (z - r3) / (z + r3).
std::complex<double> gamma_by_hand(std::complex<double> z, double r3) {
  const double d = (z.real() + r3) * (z.real() + r3) + z.imag() * z.imag();
  return {(std::norm(z) - r3 * r3) / d, 2 * r3 * z.imag() / d};
}

// R3 itself lands on the centre (range --swr 1 puts every load there), and a
// pure reactance on the rim, each within a pixel of the chart's transform.
TEST_F(PlotCommand, KnownLoadsLandWithinAPixelOnTheSmithChart) {
  const fs::path file = dir_.path() / "centre.png";
  const test::Run r = test::run(test::joined(
      {"range"}, test::joined(test::reference_inputs(),
                              {"--swr", "1", "--steps", "4", "--plot", file.string()})));
  ASSERT_EQ(r.code, 0) << r.err;
  const analysis::TuningRange at_r3 = analysis::tuning_range(operating_point(kReference), 1, 4);
  const plot::SmithDisc centre_disc =
      plot::layout_of(cli::range_chart(at_r3), plot::kDefaultSize).disc;
  const auto centre = test::decode_png(file_text(file));
  ASSERT_TRUE(centre);
  const plot::Point c = centre_disc.centre;
  const auto found = test::centroid(*centre, kFirst, {c.x - 8, c.y - 8, 16, 16});
  ASSERT_TRUE(found);
  EXPECT_NEAR(found->x, c.x, 1);
  EXPECT_NEAR(found->y, c.y, 1);

  // Loads no SWR circle holds, drawn as unmatched: 50 j, -25 j and 150 j ohms
  // against R3 = 50.
  analysis::TuningRange rim = at_r3;
  rim.loads = {
      {0, {0, 50}, std::nullopt}, {1, {0, -25}, std::nullopt}, {2, {0, 150}, std::nullopt}};
  const plot::SmithFigure figure = cli::range_chart(rim);
  const plot::SmithDisc d = plot::layout_of(figure, plot::kDefaultSize).disc;
  const auto picture = test::decode_png(plot::render(figure, plot::Format::Png).bytes);
  ASSERT_TRUE(picture);
  for (const analysis::RangeLoad& load : rim.loads) {
    SCOPED_TRACE(load.z.imag());
    const std::complex<double> g = gamma_by_hand(load.z, 50);
    EXPECT_NEAR(std::abs(g), 1, 1e-12);
    const plot::Point expected{d.centre.x + d.radius * g.real(), d.centre.y - d.radius * g.imag()};
    const auto ring = test::centroid(*picture, kSecond, {expected.x - 8, expected.y - 8, 16, 16});
    ASSERT_TRUE(ring);
    EXPECT_NEAR(ring->x, expected.x, 1);
    EXPECT_NEAR(ring->y, expected.y, 1);
  }
}

// The variable's range behind a bar, and a padder that shifts the bar down
// by its value.
TEST(BandChart, DrawsTheVariablesRangeAndThePaddersShift) {
  cli::BandChartData data{"parts", {}, analysis::Span{10, 250}, std::nullopt, 135};
  data.rows.push_back({"160", analysis::Span{400, 500}, analysis::Span{1000, 1200}, 300.0,
                       std::nullopt, std::nullopt, false, false});
  data.rows.push_back({"10", analysis::Span{20, 30}, analysis::Span{80, 90}, std::nullopt,
                       std::nullopt, 150.0, true, false});
  const plot::RangeBarChart chart = cli::band_chart(data);
  const plot::BarLayout l = plot::layout_of(chart, plot::kDefaultSize);
  const auto picture = test::decode_png(plot::render(chart, plot::Format::Png).bytes);
  ASSERT_TRUE(picture);
  const auto at = [&](std::size_t row, std::size_t lane, double pf) {
    return plot::Point{l.frame.x.to_pixel(pf), l.lane(row, lane).centre_y()};
  };
  // 400 to 500 pF needed with 300 pF fixed beside the variable: 100 to 200 pF
  // on the variable, inside its 10 to 250 pF.
  EXPECT_TRUE(test::near_around(*picture, at(0, 0, 150), kFirst)) << "the shifted bar";
  EXPECT_FALSE(test::near_around(*picture, at(0, 0, 450), kFirst, 0)) << "no solid bar unshifted";
  EXPECT_TRUE(test::near_around(*picture, at(1, 0, 100), test::tint(kFirst)))
      << "the variable's range beside the 10 m bar";
  EXPECT_TRUE(test::near_around(*picture, at(1, 1, std::sqrt(80.0 * 90)), kSecond));
}

// The build sheet's verdicts on its chart as parts --json gives them, with
// cout 30 pF, where THETA is raised from 40 m up and 15, 12 and 10 m are left
// out of the parts to buy: each flagged band marked, each band left out
// crossed, each raised band marked with the THETA given and the one it uses;
// the 160 m load padder's value beside its bar.
TEST(BandChart, MarksTheBuildSheetsVerdicts) {
  analysis::BuildOptions options;
  options.cout_pf = 30;
  options.tune_pf = analysis::Span{10, 250};
  options.load_pf = analysis::Span{50, 1500};
  const plot::RangeBarChart chart = cli::band_chart(cli::band_chart_data(
      analysis::build_sheet(kReference, analysis::all_bands(), options), "Build sheet"));
  const nlohmann::ordered_json json =
      test::json_of({"parts", "400", "2000", "50", "135", "60", "200", "--cout", "30", "--tune",
                     "10-250", "--load", "50-1500"});
  std::set<std::string> left_out;
  for (const auto& l : json["left_out"]) left_out.insert(l["band"].get<std::string>());
  EXPECT_EQ(left_out, (std::set<std::string>{"15", "12", "10"}));
  const nlohmann::ordered_json& bands = json["bands"];
  ASSERT_EQ(chart.rows.size(), bands.size());
  int raised = 0;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const nlohmann::ordered_json& band = bands[i];
    const plot::BarRow& row = chart.rows[i];
    const std::string name = band["band"];
    SCOPED_TRACE(name);
    EXPECT_EQ(row.category, name + " m");
    std::set<std::string> marks;
    for (const std::size_t k : row.marks) marks.insert(chart.row_marks.at(k).label);
    EXPECT_EQ(marks.count("flagged"), band["flags"].empty() ? 0u : 1u);
    EXPECT_EQ(marks.count("left out of the totals"), left_out.count(name));
    EXPECT_EQ(marks.count("THETA raised"), band["theta_raised"].get<bool>() ? 1u : 0u);
    if (band["theta_raised"].get<bool>()) {
      ++raised;
      const std::string from = "THETA 135\u00B0 \u2192 ";
      ASSERT_TRUE(row.detail.starts_with(from)) << row.detail;
      EXPECT_NEAR(std::stod(row.detail.substr(from.size())), band["theta_deg"].get<double>(),
                  0.005);
    } else {
      EXPECT_EQ(row.detail, "");
    }
  }
  EXPECT_EQ(raised, 7);
  ASSERT_EQ(bands[0]["load_padder_pf"], 330);
  EXPECT_EQ(chart.rows[0].bars[1].note, "padder 330 pF");
}

}  // namespace
}  // namespace pilnet
