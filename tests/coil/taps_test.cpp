// A coil tapped for every band at low frequency: each tap gives its band's L
// by the tests' own reckoning of the shorted turns, the tap inductances stand
// up against the loop-by-loop sum, and what no tap can give is a defined
// fault.
#include "coil/taps.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "coil/inductance.hpp"
#include "coil/turns.hpp"
#include "tests/coil/loops.hpp"
#include "tests/coil/tap_reckoning.hpp"

namespace pilnet {
namespace {

using coil::Fault;
using coil::Winding;

// L1 of the reference inputs at each band's centre, roughly 1 / f.
const struct {
  double f_mhz, l_uh;
} kBands[] = {{1.9, 59.2}, {3.6, 31.3}, {5.35, 21.0}, {7.1, 15.8}, {10.1, 11.1},
              {14.2, 7.9}, {18.1, 6.2}, {21.2, 5.3},  {24.9, 4.5}, {28.5, 3.95}};

const Winding kL1{75, 2.6, 5.2};

TEST(Taps, EachTapGivesItsBandsInductance) {
  const auto whole = coil::turns_for(kL1, kBands[0].l_uh);
  ASSERT_TRUE(whole);
  const double n = whole->turns;
  for (const auto& b : kBands) {
    const auto t = coil::tap_for(kL1, n, b.l_uh);
    ASSERT_TRUE(t) << b.f_mhz;
    if (t->shorted_turns == 0) {
      EXPECT_NEAR(coil::inductance_uh(kL1, t->turns) / b.l_uh, 1, 1e-9) << b.f_mhz;
      continue;
    }
    const test::Reckoned r = test::reckon(kL1, n, t->turns);
    EXPECT_NEAR(r.l_eff / b.l_uh, 1, 1e-9) << b.f_mhz;
    EXPECT_NEAR(t->shorted_i_ratio, r.m / r.l_b, 1e-9) << b.f_mhz;
    EXPECT_NEAR(t->turns + t->shorted_turns, n, 1e-12) << b.f_mhz;

    const double q = t->turns_quarter;
    EXPECT_EQ(std::fmod(4 * q, 1), 0) << b.f_mhz;
    EXPECT_LE(std::abs(q - t->turns), 0.125) << b.f_mhz;
    EXPECT_NEAR(t->l_error_pct, (test::reckon(kL1, n, q).l_eff - b.l_uh) / b.l_uh * 100, 1e-9);
  }
}

TEST(Taps, ShortedTurnsPullTheUsedSectionDownAsTheLoopsDo) {
  // Twenty whole turns tapped at whole turns: L_a, L_b and M by the tests' sum
  // of loops, each pair by Maxwell's formula.
  const int n = 20;
  const double a = 37.5e-3, rho = 1.3e-3, p = 5.2e-3;
  for (const int n_a : {3, 8, 12, 17, 19}) {
    const coil::TapInductance t = coil::tap_inductance(kL1, n, n_a);
    const double l_a = test::loops_inductance(a, rho, p, 0, n_a) * 1e6;
    const double l_b = test::loops_inductance(a, rho, p, n_a, n) * 1e6;
    const double m = test::loops_mutual(a, p, 0, n_a, n_a, n) * 1e6;
    EXPECT_NEAR(t.m_uh / m, 1, 0.01) << n_a;
    EXPECT_NEAR(t.l_eff_uh / (l_a - m * m / l_b), 1, 0.005) << n_a;
    EXPECT_LT(t.l_eff_uh, t.l_used_uh) << n_a;
  }
}

TEST(Taps, TheWholeCoilHasNoShortedSection) {
  const double n = 14.5;
  const auto t = coil::tap_for(kL1, n, coil::inductance_uh(kL1, n));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->turns, n);
  EXPECT_EQ(t->shorted_turns, 0);
  EXPECT_EQ(t->shorted_i_ratio, 0);
  EXPECT_EQ(t->at.l_eff_uh, coil::inductance_uh(kL1, n));
}

TEST(Taps, ReportWhatNoTapCanGive) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double n = 14.5, whole = coil::inductance_uh(kL1, n);
  const struct {
    const char* what;
    Winding w;
    double turns, l_uh;
    Fault fault;
  } cases[] = {
      {"more than the whole coil", kL1, n, whole * 1.001, Fault::TapAboveWhole},
      {"no inductance", kL1, n, 0, Fault::NotPositive},
      {"inductance not a number", kL1, n, nan, Fault::NotPositive},
      {"no whole coil", kL1, 0, 10, Fault::TurnsOutOfRange},
      {"whole turns not a number", kL1, nan, 10, Fault::TurnsOutOfRange},
      {"pitch below the wire", {75, 2.6, 1}, n, 10, Fault::PitchBelowWire},
  };
  for (const auto& c : cases) {
    const auto t = coil::tap_for(c.w, c.turns, c.l_uh);
    ASSERT_FALSE(t) << c.what;
    EXPECT_EQ(t.fault(), c.fault) << c.what;
  }
}

TEST(NearHarmonic, IsWithinTenPercentOfOneOfTheFirstFiveHarmonics) {
  const double f = 3.5;
  const struct {
    double srf;
    bool near;
  } cases[] = {{0.95 * f, true},     {3 * f * 1.09, true}, {3 * f * 1.11, false},
               {5 * f * 0.91, true}, {6 * f, false},       {1.5 * f, false}};
  for (const auto& c : cases) EXPECT_EQ(coil::near_harmonic(c.srf, f), c.near) << c.srf;
}

}  // namespace
}  // namespace pilnet
