// The built tank fitted to an analyser's sweep made by the tests' own ladder:
// the values it was built with recovered, their standard errors as wide as
// the scatter of fits to noise, the fit judged at F by the same ladder, and
// the fits that must not be reported.
#include "analysis/tank_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/operating_point.hpp"
#include "tests/analysis/measured_tank.hpp"
#include "tests/analysis/reference_ladder.hpp"

namespace pilnet::analysis {
namespace {

using test::Sweep;
using test::Tank;

const OperatingPoint& reference() {
  static const OperatingPoint at = operating_point({3.5L, 400, 2000, 50, 135, 60, 200});
  return at;
}

constexpr Sweep kSweep{2.5, 5, 201};

std::vector<double> truth_of(const Tank& t, QFit q) {
  std::vector<double> v{t.c1_pf, t.l1_uh, t.c2_pf, t.l2_uh, t.q_l1};
  if (q == QFit::EachCoil) v.push_back(t.q_l2);
  return v;
}

std::vector<double> list_of(const TankValues& v, QFit q) {
  return truth_of({v.c1_pf, v.l1_uh, v.c2_pf, v.l2_uh, v.q_l1, v.q_l2, 0}, q);
}

TankFit fitted(const Tank& t, const Sweep& s, QFit q) {
  TankFitOptions o;
  o.q = q;
  return fit_tank(reference(), test::measured_tank(t, s), o);
}

// The anode's view of a network of these values through the tests' ladder,
// R3 in the output.
test::LongComplex anode_view(const TankValues& v, double f_mhz, double c1_pf, double c2_pf) {
  const long double w = 2 * std::numbers::pi_v<long double> * f_mhz * 1e6L;
  return test::anode_impedance({f_mhz,
                                c1_pf,
                                v.l1_uh,
                                c2_pf,
                                v.l2_uh,
                                v.q_l1,
                                {50, 0},
                                w * v.l1_uh * 1e-6L / v.q_l1,
                                w * v.l2_uh * 1e-6L / v.q_l2});
}

TEST(TankFit, RecoversTheMisbuiltTankFromExactData) {
  // L1 1.5 times the design, C1 0.8 times, coils of Q 150; and the same with
  // each coil's own Q.
  const Tank one = test::misbuilt_reference(1.5, 0.8, 150);
  Tank each = one;
  each.q_l2 = 300;
  for (const auto& [tank, q] : {std::pair{one, QFit::One}, std::pair{each, QFit::EachCoil}}) {
    SCOPED_TRACE(q == QFit::One ? "one Q" : "a Q for each coil");
    const TankFit fit = fitted(tank, kSweep, q);
    EXPECT_TRUE(fit.flags.empty());
    ASSERT_TRUE(fit.fitted);
    EXPECT_EQ(fit.points, 201u);
    EXPECT_GT(fit.design_rms, 0.1);  // the built tank is far from the design
    const std::vector<double> want = truth_of(tank, q);
    const std::vector<double> got = list_of(fit.fitted->values, q);
    const std::vector<double> ratio = list_of(fit.fitted->ratio, q);
    const std::vector<double> start = list_of(fit.design, q);
    for (std::size_t i = 0; i < want.size(); ++i) {
      // Exact data leaves only rounding: far inside the 0.1 % asked for.
      EXPECT_NEAR(got[i] / want[i], 1, 1e-6) << "value " << i;
      EXPECT_DOUBLE_EQ(ratio[i], got[i] / start[i]);
      EXPECT_LT(list_of(fit.fitted->std_error, q)[i], 1e-9 * got[i]);
    }
    EXPECT_LT(fit.fitted->residual_rms, 1e-9);
  }
}

TEST(TankFit, RecoversTheMisbuiltTankFromNoisyData) {
  const Tank tank = test::misbuilt_reference(1.5, 0.8, 150);
  // Noise of sigma 0.002 on each part of S11, over an 801-point sweep.
  const TankFit fit = fitted(tank, {2.5, 5, 801, 0.002}, QFit::One);
  ASSERT_TRUE(fit.fitted);
  const std::vector<double> want = truth_of(tank, QFit::One);
  const std::vector<double> got = list_of(fit.fitted->values, QFit::One);
  const std::vector<double> error = list_of(fit.fitted->std_error, QFit::One);
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i] / want[i], 1, 0.02) << "value " << i;
    EXPECT_LT(std::fabs(got[i] - want[i]), 4 * error[i]) << "value " << i;
  }
  // |dS11| of noise sigma on both parts has an rms of sigma sqrt(2).
  EXPECT_NEAR(fit.fitted->residual_rms, 0.002 * std::sqrt(2.0), 0.0002);
}

// The standard errors from the Jacobian against the scatter of the values
// fitted to many sweeps that differ only in their noise.
TEST(TankFit, StandardErrorsAreTheScatterOfFitsToNoise) {
  const Tank tank = test::misbuilt_reference(1.5, 0.8, 150);
  constexpr int kSweeps = 40;
  std::vector<double> sum(5), sum_sq(5), reported(5);
  for (int k = 0; k < kSweeps; ++k) {
    Sweep s = kSweep;
    s.sigma = 0.002;
    s.seed = 1000 + static_cast<unsigned>(k);
    const TankFit fit = fitted(tank, s, QFit::One);
    ASSERT_TRUE(fit.fitted) << "seed " << s.seed;
    const std::vector<double> got = list_of(fit.fitted->values, QFit::One);
    const std::vector<double> error = list_of(fit.fitted->std_error, QFit::One);
    for (std::size_t i = 0; i < 5; ++i) {
      sum[i] += got[i];
      sum_sq[i] += got[i] * got[i];
      reported[i] += error[i] / kSweeps;
    }
  }
  for (std::size_t i = 0; i < 5; ++i) {
    const double mean = sum[i] / kSweeps;
    const double scatter = std::sqrt((sum_sq[i] / kSweeps - mean * mean) * kSweeps / (kSweeps - 1));
    // 40 samples give the scatter to about 11 %.
    EXPECT_GT(reported[i] / scatter, 0.7) << "value " << i;
    EXPECT_LT(reported[i] / scatter, 1.4) << "value " << i;
  }
}

// With L1 1.5 times the design no C1 and C2 present R1 at F: the conductance
// the anode sees through L1 stays below 1 / R1 for every C2. With 1.3 times
// the pair the fit gives presents R1 in the tests' ladder, at the crossing
// of that conductance nearest the fitted C2.
TEST(TankFit, GivesTheCapacitorsThatMatchOrSaysTheCoilsMustChange) {
  const double f = 3.5, r1 = test::misbuilt_reference(1, 1, 200).r1_ohm;
  for (const double l1_times : {1.5, 1.3}) {
    SCOPED_TRACE(l1_times);
    const TankFit fit = fitted(test::misbuilt_reference(l1_times, 0.8, 150), kSweep, QFit::One);
    ASSERT_TRUE(fit.fitted);
    const TankValues& v = fit.fitted->values;
    std::vector<double> crossings;
    double previous = 0;
    for (int k = 0; k <= 6000; ++k) {
      const double c2 = std::pow(10.0, 5.0 * k / 6000);  // 1 pF to 0.1 uF
      const test::LongComplex y = 1.0L / anode_view(v, f, 0, c2);
      const double excess = static_cast<double>(y.real()) * r1 - 1;
      if (k > 0 && (excess > 0) != (previous > 0) && y.imag() < 0) crossings.push_back(c2);
      previous = excess;
    }
    if (l1_times == 1.5) {
      EXPECT_TRUE(crossings.empty());
      EXPECT_FALSE(fit.fitted->retune);
      continue;
    }
    ASSERT_EQ(crossings.size(), 2u);
    ASSERT_TRUE(fit.fitted->retune);
    const Match& m = *fit.fitted->retune;
    EXPECT_LT(test::off_resistance(anode_view(v, f, m.c1_pf, m.c2_pf), r1), 1e-9L);
    const double nearest = std::fabs(crossings[0] - v.c2_pf) < std::fabs(crossings[1] - v.c2_pf)
                               ? crossings[0]
                               : crossings[1];
    EXPECT_NEAR(m.c2_pf, nearest, 0.002 * nearest);  // the scan's step
    EXPECT_NEAR(m.c1_pf, 53.497, 0.001);
    EXPECT_NEAR(m.c2_pf, 550.05, 0.01);
  }
}

// A tank built as designed: the fit returns the design, its SWR at F that of
// the coils' loss, and the 2:1 band of THETA 135 at 3.5 MHz, 3.325 to 3.633 MHz, where the tests'
// ladder reflects a third of the wave.
TEST(TankFit, ATankBuiltAsDesignedFitsTheDesignAndItsBand) {
  const TankFit fit = fitted(test::misbuilt_reference(1, 1, 200), kSweep, QFit::One);
  ASSERT_EQ(fit.flags, std::vector<FitFlag>{});
  ASSERT_TRUE(fit.fitted);
  for (const double r : list_of(fit.fitted->ratio, QFit::One)) EXPECT_NEAR(r, 1, 1e-9);
  const double r1 = test::misbuilt_reference(1, 1, 200).r1_ohm;
  const TankValues& v = fit.fitted->values;
  const test::LongComplex zin = anode_view(v, 3.5, v.c1_pf, v.c2_pf);
  EXPECT_NEAR(fit.fitted->zin.real(), static_cast<double>(zin.real()), 1e-6);
  EXPECT_NEAR(fit.fitted->zin.imag(), static_cast<double>(zin.imag()), 1e-6);
  const double g = static_cast<double>(std::abs((zin - (long double)r1) / (zin + (long double)r1)));
  EXPECT_NEAR(fit.fitted->swr, (1 + g) / (1 - g), 1e-9);
  EXPECT_LT(fit.fitted->swr, 1.05);  // the coils' loss alone, as designed
  ASSERT_TRUE(fit.fitted->band_2to1);
  ASSERT_TRUE(fit.fitted->band_2to1->low_mhz && fit.fitted->band_2to1->high_mhz);
  for (const double edge : {*fit.fitted->band_2to1->low_mhz, *fit.fitted->band_2to1->high_mhz}) {
    const test::LongComplex z = anode_view(v, edge, v.c1_pf, v.c2_pf);
    EXPECT_NEAR(static_cast<double>(std::abs((z - (long double)r1) / (z + (long double)r1))),
                1.0 / 3, 1e-9);
  }
  EXPECT_NEAR(*fit.fitted->band_2to1->low_mhz, 3.325, 0.0005);
  EXPECT_NEAR(*fit.fitted->band_2to1->high_mhz, 3.633, 0.0005);
  // Retuned for the coils' loss, a little from the design's pair.
  ASSERT_TRUE(fit.fitted->retune);
  const Match& m = *fit.fitted->retune;
  EXPECT_LT(test::off_resistance(anode_view(v, 3.5, m.c1_pf, m.c2_pf), r1), 1e-9L);
  EXPECT_NEAR(m.c2_pf, v.c2_pf, 0.02 * v.c2_pf);
}

TEST(TankFit, FitsOnlyTheWindow) {
  const Tank tank = test::misbuilt_reference(1.5, 0.8, 150);
  TankSweep sweep = test::measured_tank(tank, kSweep);
  // Outside 3 to 4 MHz the sweep is spoilt, and a point at 0 Hz is never fitted.
  for (OutputPoint& p : sweep.points) {
    if (p.f_mhz < 3 || p.f_mhz > 4) p.s11 = {0.9, 0.4};
  }
  sweep.points.insert(sweep.points.begin(), OutputPoint{0, {1, 0}});
  TankFitOptions o;
  o.from_mhz = 3;
  o.to_mhz = 4;
  const TankFit fit = fit_tank(reference(), sweep, o);
  ASSERT_TRUE(fit.fitted);
  EXPECT_EQ(fit.points, 81u);  // 3.0, 3.0125, ... 4.0
  ASSERT_TRUE(fit.window_mhz);
  EXPECT_DOUBLE_EQ(fit.window_mhz->min, 3);
  EXPECT_DOUBLE_EQ(fit.window_mhz->max, 4);
  EXPECT_NEAR(fit.fitted->values.l1_uh / tank.l1_uh, 1, 1e-6);
}

// Fits that must not be reported, each with its flag and without values.
TEST(TankFit, FlagsWhatIsNotAFit) {
  const Tank tank = test::misbuilt_reference(1.5, 0.8, 150);
  struct Case {
    const char* what;
    Sweep sweep;
    TankFitOptions options;
    std::vector<FitFlag> flags;
  };
  TankFitOptions each;
  each.q = QFit::EachCoil;
  TankFitOptions brief;
  brief.max_iterations = 1;
  TankFitOptions beyond;
  beyond.from_mhz = 6;
  const Case kCases[] = {
      {"two points for five values", {3, 4, 2}, {}, {FitFlag::WindowTooNarrow}},
      {"three points for six values", {3, 4, 3}, each, {FitFlag::WindowTooNarrow}},
      {"a window beyond the sweep", kSweep, beyond, {FitFlag::WindowTooNarrow}},
      {"one iteration", kSweep, brief, {FitFlag::NotConverged}},
      {"0.02 MHz of noisy sweep", {3.49, 3.51, 201, 0.002}, {}, {FitFlag::Undetermined}},
      {"0.0002 MHz of exact sweep", {3.4999, 3.5001, 201}, each, {FitFlag::Undetermined}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const TankFit fit = fit_tank(reference(), test::measured_tank(tank, c.sweep), c.options);
    EXPECT_EQ(fit.flags, c.flags);
    EXPECT_FALSE(fit.fitted);
  }
  // Three points do fix five values, exactly given.
  EXPECT_TRUE(fit_tank(reference(), test::measured_tank(tank, {3, 4, 3})).fitted);
}

}  // namespace
}  // namespace pilnet::analysis
