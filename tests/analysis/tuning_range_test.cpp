// The loads of an SWR circle, each retuned with the design's coils: checked
// against the tests' own ladder and circle formulas.
#include "analysis/tuning_range.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "analysis/design_point.hpp"
#include "model/operating_point.hpp"
#include "tests/analysis/reference_ladder.hpp"

namespace pilnet::analysis {
namespace {

constexpr DesignInputs kReference{3.5L, 400, 2000, 50, 135, 60, 200};

double wide(Real r) {
  return static_cast<double>(static_cast<long double>(r));
}

struct Case {
  const char* what;
  DesignInputs in;
  double swr;
  int steps;
};

const Case kCases[] = {
    {"reference, SWR 2", kReference, 2, 72},
    {"reference, SWR 3", kReference, 3, 72},
    {"reference, SWR 1", kReference, 1, 5},
    {"lower limits, SWR 20", {0.1L, 10, 100, 1, 90.001L, 0.001L, 40}, 20, 36},
    {"upper limits, SWR 1.5", {35, 1500, 3000, 600, 175, 88, 999999.9L}, 1.5, 36},
    {"low anode load, SWR 5", {14.2L, 1000, 100, 50, 120, 30, 100}, 5, 36},
    {"one load", {7.1L, 100, 800, 75, 160, 10, 500}, 2, 1},
};

// The loads lie on the circle at the phases asked for; every matched load
// presents R1 + j0, with its other solution where it has one; spans and the
// unmatched count are those of the loads.
TEST(TuningRange, LoadsOnTheCircleEachMatchedToR1) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const TuningRange r = tuning_range(operating_point(c.in), c.swr, c.steps);
    const DesignState& s = r.at.design;
    ASSERT_EQ(r.loads.size(), static_cast<std::size_t>(c.steps));
    const long double r3 = wide(s.R3), r1 = wide(s.R1);
    EXPECT_EQ(r.reference_ohm, r3);
    EXPECT_EQ(r.r1_ohm, r1);
    double c1_min = INFINITY, c1_max = 0, c2_min = INFINITY, c2_max = 0;
    int unmatched = 0;
    for (int k = 0; k < c.steps; ++k) {
      const RangeLoad& load = r.loads[k];
      EXPECT_DOUBLE_EQ(load.phase_deg, 360.0 * k / c.steps);
      const test::LongComplex z(load.z.real(), load.z.imag());
      const test::LongComplex gamma = (z - r3) / (z + r3);
      EXPECT_NEAR(std::abs(gamma), (c.swr - 1) / (c.swr + 1), 1e-12);
      if (c.swr > 1) {
        const long double turn = std::arg(gamma) /
                                 (2 * std::numbers::pi_v<long double>)-static_cast<long double>(k) /
                                 c.steps;
        EXPECT_NEAR(turn - std::round(turn), 0, 1e-12) << "phase of load " << k;
      }
      if (!load.match) {
        EXPECT_FALSE(load.branch || load.other) << "load " << k;
        ++unmatched;
        continue;
      }
      ASSERT_TRUE(load.branch);
      for (const auto& pair : {load.match, load.other}) {
        if (!pair) continue;
        const test::LongComplex zin = test::anode_impedance(
            {wide(s.F), pair->c1_pf, r.l1_uh, pair->c2_pf, r.l2_uh, wide(s.QI), z});
        EXPECT_LT(test::off_resistance(zin, r1), 1e-9L) << "load " << k;
      }
      if (load.other) {
        // The other solution lies on the other side of C2.
        EXPECT_EQ(*load.branch == Branch::LowerC2, load.match->c2_pf < load.other->c2_pf);
      }
      c1_min = std::min(c1_min, load.match->c1_pf);
      c1_max = std::max(c1_max, load.match->c1_pf);
      c2_min = std::min(c2_min, load.match->c2_pf);
      c2_max = std::max(c2_max, load.match->c2_pf);
    }
    EXPECT_EQ(r.unmatched, unmatched);
    ASSERT_EQ(r.c1.has_value(), unmatched < c.steps);
    if (!r.c1) continue;
    EXPECT_EQ(r.c1->min, c1_min);
    EXPECT_EQ(r.c1->max, c1_max);
    EXPECT_EQ(r.c2->min, c2_min);
    EXPECT_EQ(r.c2->max, c2_max);
  }
}

TEST(TuningRange, SwrThreeAroundTheReferenceDesignLeavesSomePhasesUnmatched) {
  const TuningRange r = tuning_range(operating_point(kReference), 3, 72);
  EXPECT_GT(r.unmatched, 0);
  EXPECT_LT(r.unmatched, 72);
  const TuningRange two = tuning_range(operating_point(kReference), 2, 72);
  EXPECT_EQ(two.unmatched, 0);
}

// With R1 at the anode, the anode's peak voltage is sqrt(2 Pin R1) and sits
// across C1; L2 carries the load current sqrt(P / R) rms. The worst of each
// over the circle, from those two identities.
TEST(TuningRange, WorstStressesAreTheGreatestOverTheMatchedLoads) {
  const TuningRange r = tuning_range(operating_point(kReference), 2, 72);
  const DesignState& s = r.at.design;
  ASSERT_TRUE(r.worst);
  double c1_volts = 0, l2_amps = 0;
  for (const RangeLoad& load : r.loads) {
    ASSERT_TRUE(load.match);
    Network n = network_of(s);
    n.c1_pf = load.match->c1_pf;
    n.c2_pf = load.match->c2_pf;
    n.load = load.z;
    const Stresses one = stresses(n, wide(s.F), 400);
    EXPECT_NEAR(one.c1.v_peak, std::sqrt(2 * one.input_power_w * r.r1_ohm), 1e-9 * one.c1.v_peak);
    c1_volts = std::max(c1_volts, one.c1.v_peak);
    l2_amps = std::max(l2_amps, std::sqrt(400 / load.z.real()));
  }
  EXPECT_DOUBLE_EQ(r.worst->c1.v_peak, c1_volts);
  EXPECT_NEAR(r.worst->l2.i_rms, l2_amps, 1e-12 * l2_amps);
  EXPECT_NEAR(r.worst->l2.i_rms, std::sqrt(400 / (50 / 2.0)), 1e-9) << "at R3 / SWR";
}

// A design the 6-byte real cannot hold (V squared beyond its range) matches
// nothing, and says so rather than reporting figures of undefined values.
TEST(TuningRange, AnUndefinedDesignMatchesNothing) {
  const TuningRange r = tuning_range(operating_point({3.5L, 400, 1e30L, 50, 135, 60, 200}), 2, 8);
  EXPECT_EQ(r.unmatched, 8);
  EXPECT_FALSE(r.c1);
  EXPECT_FALSE(r.c2);
  EXPECT_FALSE(r.worst);
}

// One load in place of the circle: it stands on the circle of its own SWR
// around R3 at the phase of its reflection, and is matched by the pair the
// tests' own solver finds nearest the design's C2; a load no pair matches is
// the one unmatched.
TEST(TuningRange, OneLoadIsTheCircleOfItsOwnSwrAtItsPhase) {
  const OperatingPoint at = operating_point(kReference);
  const DesignState& s = at.design;
  const double r3 = wide(s.R3), r1 = wide(s.R1);
  struct One {
    const char* what;
    test::LongComplex z;
    double swr, phase_deg;
  };
  for (const One& c : {One{"R3", {50, 0}, 1, 0},
                       One{"SWR 2 at 45 degrees", test::load_of_circle(50, 2, 45), 2, 45},
                       One{"SWR 1.5 at 300 degrees", test::load_of_circle(50, 1.5, 300), 1.5, 300},
                       One{"70 + j20", {70, 20}, 0, 0}, One{"a short", {1e-3, 0}, 0, 180}}) {
    SCOPED_TRACE(c.what);
    const Complex z(static_cast<double>(c.z.real()), static_cast<double>(c.z.imag()));
    const TuningRange r = tuning_range(at, z);
    ASSERT_EQ(r.loads.size(), 1u);
    EXPECT_EQ(r.loads[0].z, z);
    const test::LongComplex gamma =
        (c.z - static_cast<long double>(r3)) / (c.z + static_cast<long double>(r3));
    const double rho = static_cast<double>(std::abs(gamma));
    EXPECT_NEAR(r.swr, (1 + rho) / (1 - rho), 1e-12 * r.swr);
    if (c.swr > 0) {
      EXPECT_NEAR(r.swr, c.swr, 1e-12);
      EXPECT_NEAR(r.loads[0].phase_deg, c.phase_deg, 1e-9);
    }
    const std::optional<test::Pair> want =
        test::matching_pair({wide(s.F), 0, r.l1_uh, 0, r.l2_uh, wide(s.QI), c.z}, r1, wide(s.C2));
    ASSERT_EQ(r.loads[0].match.has_value(), want.has_value());
    EXPECT_EQ(r.unmatched, want ? 0 : 1);
    if (!want) continue;
    EXPECT_NEAR(r.loads[0].match->c1_pf / static_cast<double>(want->c1_pf), 1, 1e-9);
    EXPECT_NEAR(r.loads[0].match->c2_pf / static_cast<double>(want->c2_pf), 1, 1e-9);
    EXPECT_EQ(r.c1->min, r.loads[0].match->c1_pf);
    EXPECT_TRUE(r.worst);
  }
}

}  // namespace
}  // namespace pilnet::analysis
