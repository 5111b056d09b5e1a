// The tank seen from the output connector with the anode terminated in R1, as
// an analyser sees it when the finished network is cold-tuned.
#include "analysis/output_port.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "analysis/design_point.hpp"
#include "model/design_inputs.hpp"
#include "tests/analysis/reference_ladder.hpp"

namespace pilnet::analysis {
namespace {

struct Case {
  const char* what;
  DesignInputs in;
};

const Case kCases[] = {
    {"reference", {3.5L, 400, 2000, 50, 135, 60, 200}},
    {"20 m, high power", {14.2L, 1500, 3000, 50, 150, 45, 300}},
    {"low anode load, poor coils", {7.1L, 100, 100, 75, 120, 30, 40}},
};

test::Ladder ladder_of(const Network& n, double f_mhz) {
  return {f_mhz, n.c1_pf, n.l1_uh, n.c2_pf, n.l2_uh, n.qi, n.load};
}

TEST(OutputPort, S11MatchesTheChainMatrixTerminatedAtTheAnode) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const DesignState s = design_from(c.in, nullptr);
    const Network n = network_of(s);
    const double f = value_of(s.F), r1 = value_of(s.R1), r3 = value_of(s.R3);
    const std::vector<double> fs{f / 1.1, f / 1.01, f, f * 1.01, f * 1.1, 3 * f};
    const std::vector<OutputPoint> got = output_s11(n, fs, r1, r3);
    ASSERT_EQ(got.size(), fs.size());
    for (std::size_t i = 0; i < fs.size(); ++i) {
      SCOPED_TRACE(fs[i]);
      const test::LongComplex z = test::output_impedance(ladder_of(n, fs[i]), r1);
      const test::LongComplex g =
          (z - static_cast<long double>(r3)) / (z + static_cast<long double>(r3));
      EXPECT_EQ(got[i].f_mhz, fs[i]);
      EXPECT_NEAR(got[i].s11.real(), static_cast<double>(g.real()), 1e-9);
      EXPECT_NEAR(got[i].s11.imag(), static_cast<double>(g.imag()), 1e-9);
    }
  }
}

// Each coil with its own Q: the loss X / Q of each at every frequency.
TEST(OutputPort, EachCoilsOwnQ) {
  const DesignState s = design_from(kCases[0].in, nullptr);
  Network n = network_of(s);
  n.q_l1 = 150;
  n.q_l2 = 300;
  const double r1 = value_of(s.R1);
  for (const double f : {2.5, 3.5, 7.0}) {
    SCOPED_TRACE(f);
    const long double w = 2 * std::numbers::pi_v<long double> * f * 1e6L;
    test::Ladder l = ladder_of(n, f);
    l.r_l1 = w * n.l1_uh * 1e-6L / 150;
    l.r_l2 = w * n.l2_uh * 1e-6L / 300;
    const test::LongComplex want = test::output_impedance(l, r1);
    const Complex got = output_impedance(n, f, r1);
    EXPECT_NEAR(got.real(), static_cast<double>(want.real()), 1e-9 * std::abs(got));
    EXPECT_NEAR(got.imag(), static_cast<double>(want.imag()), 1e-9 * std::abs(got));
  }
}

// A lossless two-port reflects alike at both ends when each is terminated in
// its own reference: the output's |S11| against R3 with R1 at the anode equals
// the anode's against R1 with R3 at the output, at every frequency. So the
// output-side 2:1 points are the anode-side ones, and at F both are matched.
TEST(OutputPort, LosslessTankReflectsAlikeFromEitherEnd) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const DesignState s = design_from(c.in, nullptr);
    Network n = network_of(s);
    n.qi = std::numeric_limits<double>::infinity();
    const double f = value_of(s.F), r1 = value_of(s.R1), r3 = value_of(s.R3);
    for (const double fi : {f / 1.2, f / 1.03, f, f * 1.03, f * 1.2}) {
      SCOPED_TRACE(fi);
      const test::LongComplex zin = test::anode_impedance(ladder_of(n, fi));
      const long double anode_g =
          std::abs((zin - static_cast<long double>(r1)) / (zin + static_cast<long double>(r1)));
      const Complex s11 = reflection(output_impedance(n, fi, r1), r3);
      EXPECT_NEAR(std::abs(s11), static_cast<double>(anode_g), 1e-9);
    }
    // The design's stored values match to about their 40-bit rounding.
    EXPECT_LT(std::abs(reflection(output_impedance(n, f, r1), r3)), 1e-6);
  }
}

}  // namespace
}  // namespace pilnet::analysis
