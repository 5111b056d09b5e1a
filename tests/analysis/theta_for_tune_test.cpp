// Raising the Pi phase for the tune capacitor's minimum: the THETA found is
// the least that serves every load of the SWR circle at every edge, each
// load matched by the tests' own solver, and never past the loaded Q cap.
#include "analysis/theta_for_tune.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/analysis/reference_ladder.hpp"

namespace pilnet::analysis {
namespace {

constexpr DesignInputs kReference{0, 400, 2000, 50, 135, 60, 200};

double wide(Real r) {
  return static_cast<double>(static_cast<long double>(r));
}

DesignState design_at(const Band& band, double theta) {
  DesignInputs in = kReference;
  in.F = (band.from_mhz + band.to_mhz) / 2;
  in.THETA = theta;
  return design_from(in, nullptr);
}

// R1 / XC1 of the design's C1 at the centre.
double q_by_hand(const Band& band, double theta) {
  const DesignState s = design_at(band, theta);
  return wide(s.R1) * 2 * std::numbers::pi * wide(s.F) * 1e6 * wide(s.C1) * 1e-12;
}

// The least tune capacitance C1 - cout over R3 and the circle's loads at the
// three edges of the band designed at theta, each matched by the tests' own
// solver (the pair whose C2 is nearest the design's), and which load has it.
struct Least {
  long double tune_pf = INFINITY;
  Edge edge = kCentre;
  std::optional<double> phase_deg;
};

Least least_tune(const Band& band, double theta, const TuneTarget& t) {
  const DesignState s = design_at(band, theta);
  const double f[] = {band.from_mhz, wide(s.F), band.to_mhz};
  Least least;
  for (const Edge e : kEdges) {
    for (int k = -1; k < t.steps; ++k) {
      std::optional<double> phase;
      if (k >= 0) phase = 360.0 * k / t.steps;
      const test::LongComplex z =
          phase ? test::load_of_circle(50, t.swr, *phase) : test::LongComplex{50, 0};
      const test::Ladder coils{f[e], 0, wide(s.L1), 0, wide(s.L2), wide(s.QI), z};
      const std::optional<test::Pair> p = test::matching_pair(coils, wide(s.R1), wide(s.C2));
      if (p && p->c1_pf - t.cout_pf < least.tune_pf) least = {p->c1_pf - t.cout_pf, e, phase};
    }
  }
  return least;
}

TuneTarget target(double cout, double least, double swr = 2, int steps = 36) {
  TuneTarget t;
  t.cout_pf = cout;
  t.least_tune_pf = least;
  t.swr = swr;
  t.steps = steps;
  return t;
}

// With cout 12 pF and a 10 pF minimum with 2 pF headroom, or on the SWR 3
// circle, 40 m and below keep THETA 135; 30 m to 10 m are raised, each to
// where every load just has what it must, and 0.01 degree lower some load
// falls short; the load named is the one that does. (The build sheet's test
// holds the same for the manual page's example.)
TEST(ThetaForTune, IsRaisedToTheLeastThatServesEveryLoad) {
  const struct {
    const char* what;
    TuneTarget t;
    int raised;
  } cases[] = {
      {"MIN 10 pF and 2 pF headroom", target(12, 12), 6},
      {"MIN 10 pF, SWR 3 at 12 phases", target(12, 10, 3, 12), 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int raised = 0;
    for (const Band& band : all_bands()) {
      SCOPED_TRACE(band.name);
      const TunedBand tuned = design_band_for_tune(kReference, band, c.t);
      EXPECT_FALSE(tuned.unreachable || tuned.beyond_max_q);
      const double theta = wide(tuned.chosen.at.design.THETA);
      EXPECT_EQ(tuned.raised, theta != 135);
      const Least at = least_tune(band, theta, c.t);
      EXPECT_GE(at.tune_pf, c.t.least_tune_pf - 1e-9L);
      if (!tuned.raised) {
        EXPECT_FALSE(tuned.binding);
        continue;
      }
      ++raised;
      EXPECT_LT(least_tune(band, theta - 0.01, c.t).tune_pf, c.t.least_tune_pf);
      ASSERT_TRUE(tuned.binding);
      EXPECT_EQ(tuned.binding->edge, at.edge);
      EXPECT_EQ(tuned.binding->phase_deg, at.phase_deg);
    }
    EXPECT_EQ(raised, c.raised);
  }
}

// A 60 pF minimum needs a loaded Q of 35 and more from 20 m up: with the cap
// at 25 those bands stop where Q reaches it, and say what Q they would need,
// the Q of the THETA that serves without the cap; 10 m needs more than even
// 175 degrees gives. 30 m serves at a Q of 24.4, below the cap.
TEST(ThetaForTune, TheRaiseStopsAtTheLoadedQCap) {
  const TuneTarget capped = target(12, 60);
  TuneTarget free = capped;
  free.max_q = 1000;
  for (const Band& band : all_bands()) {
    SCOPED_TRACE(band.name);
    const TunedBand t = design_band_for_tune(kReference, band, capped);
    const double theta = wide(t.chosen.at.design.THETA);
    const bool beyond = band.from_mhz > 14 - 1e-9;
    EXPECT_EQ(t.beyond_max_q, beyond);
    EXPECT_LE(q_by_hand(band, theta), 25 * (1 + 1e-12));
    if (!beyond) {
      EXPECT_GE(least_tune(band, theta, capped).tune_pf, 60 - 1e-9L);
      continue;
    }
    EXPECT_TRUE(t.raised);
    EXPECT_GT(q_by_hand(band, theta + 0.01), 25);
    EXPECT_LT(least_tune(band, theta, capped).tune_pf, 60);
    const TunedBand uncapped = design_band_for_tune(kReference, band, free);
    EXPECT_EQ(t.unreachable, uncapped.unreachable);
    if (uncapped.unreachable) {
      EXPECT_EQ(band.name, "10");
      EXPECT_FALSE(t.q_needed);
      continue;
    }
    ASSERT_TRUE(t.q_needed);
    const double needed = wide(uncapped.chosen.at.design.THETA);
    EXPECT_NEAR(*t.q_needed, q_by_hand(band, needed), 1e-9 * *t.q_needed);
    EXPECT_GT(*t.q_needed, 25);
  }
}

// A minimum no THETA reaches: designed at the limits' 175 degrees and said
// so; given 175 already, nothing is raised. The design carries the limits'
// change of the THETA given, and none of the THETAs tried.
TEST(ThetaForTune, AMinimumOutOfReachIsDesignedAtTheHighestTheta) {
  const Band& ten = *band_named("10");
  TuneTarget t = target(12, 500);
  t.max_q = 1000;
  const TunedBand raised = design_band_for_tune(kReference, ten, t);
  EXPECT_TRUE(raised.raised && raised.unreachable);
  EXPECT_FALSE(raised.beyond_max_q);
  EXPECT_EQ(wide(raised.chosen.at.design.THETA), 175);
  const std::optional<Headroom> h = tune_headroom(raised.chosen, t);
  ASSERT_TRUE(h);
  EXPECT_LT(h->pf, 0);
  EXPECT_TRUE(raised.chosen.at.limits.empty());

  DesignInputs at_top = kReference;
  at_top.THETA = 180;  // limited to 175
  const TunedBand top = design_band_for_tune(at_top, ten, t);
  EXPECT_FALSE(top.raised);
  EXPECT_TRUE(top.unreachable);
  EXPECT_EQ(wide(top.chosen.at.design.THETA), 175);
  const std::vector<LimitChange>& changes = top.chosen.at.limits;
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].input, kInputTHETA);
  EXPECT_EQ(changes[0].given, 180);
}

// Where no load can be matched there is no tune capacitance to judge: a
// design without a network is left at its THETA.
TEST(ThetaForTune, NothingMatchedRaisesNothing) {
  const DesignInputs undefined{0, 0.1L, 1e19L, 1, 135, 60, 200};
  const TunedBand t = design_band_for_tune(undefined, *band_named("10"), target(12, 10));
  EXPECT_FALSE(tune_headroom(t.chosen, target(12, 10)));
  EXPECT_FALSE(t.raised || t.unreachable || t.beyond_max_q || t.binding);
  EXPECT_EQ(wide(t.chosen.at.design.THETA), 135);
}

}  // namespace
}  // namespace pilnet::analysis
