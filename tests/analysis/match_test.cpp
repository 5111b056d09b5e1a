// Retuning C1 and C2 for a load with the coils fixed, proved by back-substitution
// into the tests' own ladder formulas.
#include "analysis/match.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "analysis/design_point.hpp"
#include "model/design_inputs.hpp"
#include "tests/analysis/reference_ladder.hpp"

namespace pilnet {
namespace {

using analysis::Complex;
using analysis::Match;
using analysis::Network;
using pilnet::DesignInputs;

constexpr DesignInputs kReference{3.5L, 400, 2000, 50, 135, 60, 200};

struct Design {
  const char* what;
  DesignInputs in;
};

const Design kDesigns[] = {
    {"reference", kReference},
    {"lower limits", {0.1L, 10, 100, 1, 90.001L, 0.001L, 40}},
    {"upper limits", {35, 1500, 3000, 600, 175, 88, 999999.9L}},
    {"Pi section stepping down to 5 ohms", {14.2L, 1000, 100, 50, 120, 30, 100}},
    {"mid range", {7.1L, 100, 800, 75, 160, 10, 500}},
    {"lossy coils at 160 m", {1.8L, 400, 2000, 50, 175, 60, 40}},
};

struct Designed {
  Network n;
  double f, r1, r3;
};

Designed designed(const DesignInputs& in) {
  const DesignState s = design_from(in, nullptr);
  const Network n = analysis::network_of(s);
  return {n, static_cast<double>(static_cast<long double>(s.F)),
          static_cast<double>(static_cast<long double>(s.R1)), n.load.real()};
}

Complex load_on_circle(double r3, double swr, double phase_deg) {
  const double rho = (swr - 1) / (swr + 1);
  const Complex g = std::polar(rho, phase_deg * std::numbers::pi / 180);
  return r3 * (1.0 + g) / (1.0 - g);
}

test::LongComplex anode_with(const Designed& d, Complex load, double c1_pf, double c2_pf) {
  return test::anode_impedance({d.f, c1_pf, d.n.l1_uh, c2_pf, d.n.l2_uh, d.n.qi, load});
}

// Every pair reported for every load of every circle presents R1 + j0.
TEST(Match, EveryPairFoundPresentsR1) {
  for (const Design& design : kDesigns) {
    const Designed d = designed(design.in);
    int matched = 0;
    for (const double swr : {1.0, 1.5, 2.0, 3.0, 5.0, 20.0}) {
      for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE(testing::Message() << design.what << ", SWR " << swr << ", phase " << 15 * k);
        const Complex load = load_on_circle(d.r3, swr, 15.0 * k);
        const std::vector<Match> pairs = analysis::all_matches(d.n, load, d.f, d.r1);
        for (const Match& m : pairs) {
          EXPECT_GT(m.c1_pf, 0);
          EXPECT_GT(m.c2_pf, 0);
          EXPECT_LT(test::off_resistance(anode_with(d, load, m.c1_pf, m.c2_pf), d.r1), 1e-9L);
        }
        matched += !pairs.empty();
      }
    }
    EXPECT_GT(matched, 0) << design.what;
  }
}

// The pairs by a plain scan of C2 (1000 points a decade) with the tests' own
// formulas: where Re(1 / Z behind C1) crosses 1/R1 with a positive C1 needed.
std::vector<double> scanned_c2(const Designed& d, Complex load) {
  std::vector<double> c2s;
  const auto excess = [&](double c2) {
    const test::LongComplex y = 1.0L / anode_with(d, load, 0, c2);
    return std::pair{y.real() - 1 / static_cast<long double>(d.r1), y.imag()};
  };
  long double prev = excess(1e-3).first;
  for (int i = 1; i <= 10000; ++i) {
    const double c2 = 1e-3 * std::pow(10.0, i / 1000.0);
    const auto [now, b] = excess(c2);
    if ((prev < 0) != (now < 0) && b < 0) c2s.push_back(c2);
    prev = now;
  }
  return c2s;
}

// The solver finds every pair the scan finds, and none that it does not,
// including the phases of SWR 3 around the reference design that no pair matches.
TEST(Match, FindsWhatAScanOfC2Finds) {
  int unmatched = 0;
  for (const Design& design : {kDesigns[0], kDesigns[3], kDesigns[4]}) {
    const Designed d = designed(design.in);
    for (int k = 0; k < 36; ++k) {
      SCOPED_TRACE(testing::Message() << design.what << ", SWR 3, phase " << 10 * k);
      const Complex load = load_on_circle(d.r3, 3, 10.0 * k);
      const std::vector<double> scan = scanned_c2(d, load);
      const std::vector<Match> pairs = analysis::all_matches(d.n, load, d.f, d.r1);
      ASSERT_EQ(pairs.size(), scan.size());
      for (std::size_t i = 0; i < scan.size(); ++i) {
        EXPECT_NEAR(pairs[i].c2_pf / scan[i], 1, 0.003) << scan[i];
      }
      if (design.what == kDesigns[0].what) unmatched += pairs.empty();
    }
  }
  EXPECT_GE(unmatched, 3) << "SWR 3 around the reference design has unmatched phases";
}

// Each solution traced round the SWR 3 circle at half-degree steps is one
// smooth curve: where a load has the same solution as its neighbour, C1 and C2
// move by a few percent of the design's values at most, though the pair nearest the design's C2
// leaps from one solution to the other between 225 and 230 degrees. Every 5 degrees each is the
// root the tests' own scan finds on its side: the lower C2 first.
TEST(Match, EachSolutionIsOneCurveRoundTheCircle) {
  const Designed d = designed(kReference);
  analysis::Solutions previous;
  double largest_step = 0;
  int changes = 0;
  std::optional<analysis::Branch> chosen_before;
  for (int k = 0; k <= 720; ++k) {
    SCOPED_TRACE(testing::Message() << "phase " << k / 2.0);
    const Complex load = load_on_circle(d.r3, 3, k / 2.0);
    const analysis::Solutions now = analysis::solutions(d.n, load, d.f, d.r1);
    if (k % 10 == 0) {
      const std::vector<double> scan = scanned_c2(d, load);
      const std::size_t count = now.lower_c2.has_value() + now.higher_c2.has_value();
      ASSERT_EQ(count, scan.size());
      if (count == 2) {
        EXPECT_NEAR(now.lower_c2->c2_pf / scan[0], 1, 0.003);
        EXPECT_NEAR(now.higher_c2->c2_pf / scan[1], 1, 0.003);
      }
    }
    for (const analysis::Branch b : {analysis::Branch::LowerC2, analysis::Branch::HigherC2}) {
      if (now.of(b) && previous.of(b)) {
        largest_step =
            std::max({largest_step, std::fabs(now.of(b)->c1_pf - previous.of(b)->c1_pf) / d.n.c1_pf,
                      std::fabs(now.of(b)->c2_pf - previous.of(b)->c2_pf) / d.n.c2_pf});
      }
    }
    const std::optional<analysis::Branch> chosen = analysis::nearest(now, d.n.c2_pf);
    if (chosen) {
      EXPECT_EQ(now.of(*chosen)->c2_pf, analysis::match(d.n, load, d.f, d.r1)->c2_pf);
    }
    if (chosen && chosen_before && *chosen != *chosen_before) {
      ++changes;
      EXPECT_GT(k / 2.0, 225);
      EXPECT_LT(k / 2.0, 230);
    }
    chosen_before = chosen;
    previous = now;
  }
  EXPECT_LT(largest_step, 0.05) << "of the design's values, between neighbouring phases";
  EXPECT_EQ(changes, 1);
}

// Where the two pairs close in on each other (the edge of the matched part of
// the circle), both are still found: a pair far closer than any sampling grid.
TEST(Match, FindsAPairOfCloseRoots) {
  const Designed d = designed(kReference);
  // Between 270 and 275 degrees the SWR 3 circle leaves the matchable region.
  double matched = 270, unmatched = 275;
  ASSERT_EQ(analysis::all_matches(d.n, load_on_circle(d.r3, 3, matched), d.f, d.r1).size(), 2u);
  ASSERT_TRUE(analysis::all_matches(d.n, load_on_circle(d.r3, 3, unmatched), d.f, d.r1).empty());
  for (int i = 0; i < 40; ++i) {
    const double mid = (matched + unmatched) / 2;
    (analysis::all_matches(d.n, load_on_circle(d.r3, 3, mid), d.f, d.r1).empty() ? unmatched
                                                                                 : matched) = mid;
  }
  const Complex load = load_on_circle(d.r3, 3, matched);
  const std::vector<Match> pairs = analysis::all_matches(d.n, load, d.f, d.r1);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_LT(pairs[1].c2_pf / pairs[0].c2_pf - 1, 1e-4);
  for (const Match& m : pairs) {
    EXPECT_LT(test::off_resistance(anode_with(d, load, m.c1_pf, m.c2_pf), d.r1), 1e-9L);
  }
}

// The design load at the design frequency gives back the design's C1 and C2:
// exactly in the limit of lossless coils, within a little with QI 200.
TEST(Match, TheDesignLoadGivesTheDesignValues) {
  const Designed lossy = designed(kReference);
  const auto m = analysis::match(lossy.n, lossy.n.load, lossy.f, lossy.r1);
  ASSERT_TRUE(m);
  EXPECT_NEAR(m->c1_pf / lossy.n.c1_pf, 1, 0.02);
  EXPECT_NEAR(m->c2_pf / lossy.n.c2_pf, 1, 0.02);

  const Designed ideal = designed({3.5L, 400, 2000, 50, 135, 60, 999999.9L});
  const auto exact = analysis::match(ideal.n, ideal.n.load, ideal.f, ideal.r1);
  ASSERT_TRUE(exact);
  EXPECT_NEAR(exact->c1_pf / ideal.n.c1_pf, 1, 1e-5);
  EXPECT_NEAR(exact->c2_pf / ideal.n.c2_pf, 1, 1e-5);
}

// Of two pairs, match takes the one whose C2 lies nearest the design's.
TEST(Match, ChoosesThePairNearestTheDesignC2) {
  Designed d = designed(kReference);
  const Complex load = load_on_circle(d.r3, 2, 180);
  const std::vector<Match> pairs = analysis::all_matches(d.n, load, d.f, d.r1);
  ASSERT_EQ(pairs.size(), 2u);
  for (const std::size_t near : {0u, 1u}) {
    d.n.c2_pf = pairs[near].c2_pf * (near == 0 ? 0.5 : 2);
    const auto m = analysis::match(d.n, load, d.f, d.r1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->c2_pf, pairs[near].c2_pf);
  }
}

// Inputs no network can match are unmatched, not a crash or a wrong pair.
TEST(Match, DegenerateInputsAreUnmatched) {
  const Designed d = designed(kReference);
  const double nan = std::nan("");
  EXPECT_FALSE(analysis::match(d.n, d.n.load, 0, d.r1));
  EXPECT_FALSE(analysis::match(d.n, d.n.load, -3.5, d.r1));
  EXPECT_FALSE(analysis::match(d.n, d.n.load, nan, d.r1));
  EXPECT_FALSE(analysis::match(d.n, d.n.load, d.f, 0));
  EXPECT_FALSE(analysis::match(d.n, d.n.load, d.f, nan));
  EXPECT_FALSE(analysis::match(d.n, {nan, 0}, d.f, d.r1));
}

}  // namespace
}  // namespace pilnet
