// A measured load: interpolated in R and X between its points, never beyond
// them, and, read from a file, matched as the tests' own solution says.
#include "analysis/measured_load.hpp"

#include <gtest/gtest.h>

#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <numbers>

#include "analysis/design_point.hpp"
#include "analysis/match.hpp"
#include "formats/touchstone_reader.hpp"
#include "model/design_inputs.hpp"
#include "tests/analysis/load_table.hpp"
#include "tests/analysis/reference_ladder.hpp"

namespace pilnet::analysis {
namespace {

// An antenna measured at 3, 3.5 and 4 MHz.
const std::vector<LoadPoint> kAntenna{{3, {40, -30}}, {3.5, {50, 0}}, {4, {90, 45}}};

TEST(MeasuredLoad, InterpolatesRAndXBetweenItsPoints) {
  const MeasuredLoad load = test::load_table(kAntenna);
  struct Case {
    double f;
    Complex z;
  };
  for (const Case c : {Case{3, {40, -30}}, Case{3.25, {45, -15}}, Case{3.5, {50, 0}},
                       Case{3.6, {58, 9}}, Case{4, {90, 45}}}) {
    SCOPED_TRACE(c.f);
    const auto z = load.at(c.f);
    ASSERT_TRUE(std::holds_alternative<Complex>(z));
    EXPECT_NEAR(std::abs(std::get<Complex>(z) - c.z), 0, 1e-12);
  }
}

TEST(MeasuredLoad, RefusesAFrequencyOutsideItsSpanAndNamesTheSpan) {
  const MeasuredLoad load = test::load_table(kAntenna);
  for (const double f : {2.999, 4.001, 0.0, -1.0, std::nan("")}) {
    SCOPED_TRACE(f);
    const auto z = load.at(f);
    ASSERT_TRUE(std::holds_alternative<OutsideSpan>(z));
    EXPECT_EQ(std::get<OutsideSpan>(z).span_mhz.min, 3);
    EXPECT_EQ(std::get<OutsideSpan>(z).span_mhz.max, 4);
  }
  // A band's edges and centre: all of them, or the first not covered.
  const double inside[] = {3.5, 3.75, 4};
  const auto edges = load.at_each(inside);
  ASSERT_TRUE(std::holds_alternative<std::vector<Complex>>(edges));
  EXPECT_EQ(std::get<std::vector<Complex>>(edges).size(), 3u);
  const double beyond[] = {3.5, 4.2, 4.4};
  const auto refused = load.at_each(beyond);
  ASSERT_TRUE(std::holds_alternative<OutsideSpan>(refused));
  EXPECT_EQ(std::get<OutsideSpan>(refused).f_mhz, 4.2);
}

TEST(MeasuredLoad, TakesTheHarmonicsItCoversAndNoOthers) {
  const MeasuredLoad load = test::load_table({{1.8, {50, 0}}, {30, {10, 20}}});
  const std::vector<HarmonicLoad> h = load.harmonics(7.1);
  ASSERT_EQ(h.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(h[i].n, static_cast<int>(i) + 2);
    ASSERT_TRUE(h[i].z) << h[i].n;
    const double t = (h[i].n * 7.1 - 1.8) / (30 - 1.8);
    EXPECT_NEAR(std::abs(*h[i].z - (Complex{50, 0} + t * Complex{-40, 20})), 0, 1e-12);
  }
  EXPECT_EQ(h[3].n, 5);
  EXPECT_FALSE(h[3].z);  // 35.5 MHz
}

TEST(MeasuredLoad, RefusesATableThatIsNoLoad) {
  using Kind = LoadTableFault::Kind;
  struct Case {
    const char* what;
    std::vector<LoadPoint> points;
    Kind kind;
    std::size_t index;
  };
  const Case kCases[] = {
      {"no points", {}, Kind::Empty, 0},
      {"a frequency repeated", {{3, {50, 0}}, {3, {50, 0}}}, Kind::FrequencyNotIncreasing, 1},
      {"a frequency falling",
       {{3, {50, 0}}, {4, {50, 0}}, {3.5, {1, 0}}},
       Kind::FrequencyNotIncreasing,
       2},
      {"a negative frequency", {{-1, {50, 0}}}, Kind::FrequencyNotIncreasing, 0},
      {"an infinite impedance", {{3, {50, 0}}, {4, {INFINITY, 0}}}, Kind::ImpedanceNotFinite, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const auto made = MeasuredLoad::of_impedance(c.points);
    ASSERT_TRUE(std::holds_alternative<LoadTableFault>(made));
    EXPECT_EQ(std::get<LoadTableFault>(made).kind, c.kind);
    EXPECT_EQ(std::get<LoadTableFault>(made).index, c.index);
  }
  // S11 of 1 is an open: no impedance.
  const auto open = MeasuredLoad::of_reflection({{3, {0.5, 0}}, {4, {1, 0}}}, 50);
  ASSERT_TRUE(std::holds_alternative<LoadTableFault>(open));
  EXPECT_EQ(std::get<LoadTableFault>(open).kind, Kind::ImpedanceNotFinite);
}

// The tests' own match of a load with the design's coils: C2 where the
// conductance the anode sees through L1 is 1 / R1 (C1 only adds
// susceptance), found by bisection on the chain-matrix ladder, and C1 then
// the susceptance it cancels. The root nearest the design's C2.
Match independent_match(const Network& coils, Complex load, double f, double r1) {
  const auto branch = [&](double c2) {
    return 1.0L / test::anode_impedance({f, 0, coils.l1_uh, c2, coils.l2_uh, coils.qi, load});
  };
  const auto excess = [&](double c2) { return static_cast<double>(branch(c2).real()) * r1 - 1; };
  std::optional<Match> best;
  double previous = excess(1);
  for (int k = 1; k <= 5000; ++k) {
    const double lo = std::pow(10.0, 5.0 * (k - 1) / 5000), hi = std::pow(10.0, 5.0 * k / 5000);
    const double now = excess(hi);
    if ((previous > 0) != (now > 0)) {
      const auto [a, b] =
          boost::math::tools::bisect(excess, lo, hi, boost::math::tools::eps_tolerance<double>(50));
      const double c2 = (a + b) / 2;
      const double c1 = -static_cast<double>(branch(c2).imag()) / (2 * std::numbers::pi * f) * 1e6;
      if (c1 > 0 && (!best || std::fabs(c2 - coils.c2_pf) < std::fabs(best->c2_pf - coils.c2_pf))) {
        best = Match{c1, c2};
      }
    }
    previous = now;
  }
  EXPECT_TRUE(best);
  return best.value_or(Match{});
}

// An antenna of 70 + j20 ohms at every frequency, as an analyser's file
// holds it, in place of R3 for the reference design.
TEST(MeasuredLoad, AMeasuredLoadIsMatchedAsAnIndependentMatchSays) {
  const formats::TouchstoneRead file = formats::read_touchstone(
      "! antenna\n# MHz Z RI R 50\n3.0 1.4 0.4\n3.5 1.4 0.4\n4.0 1.4 0.4\n", 1);
  ASSERT_TRUE(file.ok());
  std::vector<OutputPoint> s11;
  for (const formats::TouchstonePoint& p : file->points) s11.push_back({p.f_hz / 1e6, p.s11});
  const auto made = MeasuredLoad::of_reflection(s11, file->reference_ohm);
  ASSERT_TRUE(std::holds_alternative<MeasuredLoad>(made));
  const auto z = std::get<MeasuredLoad>(made).at(3.5);
  ASSERT_TRUE(std::holds_alternative<Complex>(z));
  EXPECT_NEAR(std::abs(std::get<Complex>(z) - Complex{70, 20}), 0, 1e-12);

  const DesignState s = design_from({3.5L, 400, 2000, 50, 135, 60, 200}, nullptr);
  const Network design = network_of(s);
  const double r1 = value_of(s.R1);
  const auto m = match(design, std::get<Complex>(z), 3.5, r1);
  ASSERT_TRUE(m);
  const Match want = independent_match(design, {70, 20}, 3.5, r1);
  EXPECT_NEAR(m->c1_pf / want.c1_pf, 1, 1e-9);
  EXPECT_NEAR(m->c2_pf / want.c2_pf, 1, 1e-9);
}

}  // namespace
}  // namespace pilnet::analysis
