// The wire's interior against the tests' own Bessel series: the internal
// impedance of a round wire with its current even round it, R never below
// R_dc, the skin-effect asymptote, and the factor by which the interior
// holds back the crowding of each harmonic round the wire.
#include "coil/wire_impedance.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace pilnet {
namespace {

using Complex = std::complex<double>;
constexpr double kPi = std::numbers::pi;
constexpr double kRho = 1.72e-8, kMu0 = 4e-7 * kPi;

// J_m(z) by its power series sum_k (-1)^k (z/2)^{2k+m} / (k! (k+m)!), summed
// until the terms no longer count; |z| up to some 30 keeps double precision
// for z on the diagonal, where J grows as e^{|z|/sqrt 2}.
Complex bessel_j(int m, Complex z) {
  Complex term = std::pow(z / 2.0, m);
  for (int i = 1; i <= m; ++i) term /= static_cast<double>(i);
  Complex sum = term;
  const Complex q = -z * z / 4.0;
  for (int k = 1; k < 200; ++k) {
    term *= q / (static_cast<double>(k) * (k + m));
    sum += term;
    if (std::abs(term) < 1e-18 * std::abs(sum)) break;
  }
  return sum;
}

double skin_depth_m(double f_mhz) {
  return std::sqrt(kRho / (kPi * f_mhz * 1e6 * kMu0));
}

TEST(WireImpedance, FollowsTheBesselSolutionFromDirectCurrentToTheSkinEffect) {
  // r / delta from a wire a tenth of its skin depth across to twenty skin
  // depths: the 1 mm wire at a choice of frequencies.
  const double wire_mm = 1, r = 0.5e-3;
  const double r_dc = kRho / (kPi * r * r);
  for (const double f : {1e-4, 0.01, 0.05, 0.2, 1.0, 3.0, 10.0}) {
    const Complex x = Complex(1, -1) * (r / skin_depth_m(f));
    const Complex want = r_dc * x / 2.0 * bessel_j(0, x) / bessel_j(1, x);
    const Complex got = coil::internal_impedance_ohm_per_m(wire_mm, f);
    EXPECT_NEAR(got.real() / want.real(), 1, 1e-10) << f;
    EXPECT_NEAR(got.imag() / want.imag(), 1, 1e-9) << f;
    EXPECT_GE(got.real(), r_dc) << f;
  }
  EXPECT_EQ(coil::internal_impedance_ohm_per_m(wire_mm, 0), Complex(r_dc));
  // A thin wire at low frequency holds its DC resistance, R / R_dc = 1 + x^4
  // / 48, and its internal inductance mu0 / 8 pi per metre.
  const Complex dc = coil::internal_impedance_ohm_per_m(wire_mm, 1e-4);
  const double x = r / skin_depth_m(1e-4);
  EXPECT_NEAR(dc.real() / r_dc - 1, std::pow(x, 4) / 48, 1e-9);
  EXPECT_NEAR(dc.imag() / (2 * kPi * 100 * kMu0 / (8 * kPi)), 1, 1e-6);
}

TEST(WireImpedance, ApproachesTheSkinEffectAsymptoteInThickWire) {
  // R / R_dc = x/2 + 1/4 + 3 / (64 x) + ..., x = r / delta (Terman, Radio
  // Engineers' Handbook, 1943, sect. 2), here for tube 6 mm across at 30 MHz
  // (x 255) and 3 mm at 1.8 MHz (x 30), beyond the series' reach.
  for (const auto& [wire_mm, f] : {std::pair{6.0, 30.0}, std::pair{3.0, 1.8}}) {
    const double r = wire_mm / 2 * 1e-3, x = r / skin_depth_m(f);
    const double r_dc = kRho / (kPi * r * r);
    const double ratio = coil::internal_impedance_ohm_per_m(wire_mm, f).real() / r_dc;
    EXPECT_NEAR(ratio, x / 2 + 0.25 + 3 / (64 * x), 1e-4 * ratio) << wire_mm;
  }
}

TEST(CrowdingFactors, AreTheLoneWiresHarmonicResponse) {
  // kappa_m = 2m J_m / (x J_{m-1} - 2m J_m): the interior's share of each
  // harmonic's self-inductance, from the tests' series. In wire thinner than
  // its skin depth it grows as -4 m (m + 1) / x^2 (the series' first terms),
  // and as the skin effect develops it vanishes as 2 m / |x|.
  for (const double f : {0.001, 0.1, 1.0, 5.0}) {
    const Complex x = Complex(1, -1) * (0.5e-3 / skin_depth_m(f));
    const auto kappa = coil::crowding_factors(1, f, 4);
    ASSERT_EQ(kappa.size(), 4u);
    for (int m = 1; m <= 4; ++m) {
      const Complex jm = bessel_j(m, x), jm1 = bessel_j(m - 1, x);
      const Complex want =
          2.0 * static_cast<double>(m) * jm / (x * jm1 - 2.0 * static_cast<double>(m) * jm);
      EXPECT_NEAR(std::abs(kappa[static_cast<std::size_t>(m - 1)] / want - 1.0), 0, 1e-9)
          << f << " " << m;
    }
  }
  const double thin = 1e-5;
  const Complex x = Complex(1, -1) * (0.5e-3 / skin_depth_m(thin));
  EXPECT_NEAR(std::abs(coil::crowding_factors(1, thin, 1)[0] * x * x / -8.0 - 1.0), 0, 1e-3);
  const double thick = std::abs(Complex(1, -1) * (1.5e-3 / skin_depth_m(30)));
  EXPECT_NEAR(std::abs(coil::crowding_factors(3, 30, 1)[0]) * thick / 2, 1, 0.01);
}

}  // namespace
}  // namespace pilnet
