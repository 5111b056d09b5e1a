// The coil layer's cross-section model (harmonics round each wire) against
// the tests' own filament model, and against Medhurst's measured proximity
// factors: the crowded inductance, the resistance of the crowded current, and
// the coefficients of potential of crowded charge.
#include "coil/ring_crowding.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "coil/wire_impedance.hpp"
#include "tests/coil/filament_rings.hpp"

namespace pilnet {
namespace {

using Complex = std::complex<double>;
constexpr double kPi = std::numbers::pi;
constexpr double kMu0 = 4e-7 * kPi, kRho = 1.72e-8;

struct Series {
  double l_h = 0;
  double proximity = 0;  // R over the same wire straight, both at f
};

// The turns in series, by the coil layer: the rings' corrected inductance
// and the resistance of the crowded current, at f.
Series coil_series(const coil::RingWinding& w, int turns, double f_mhz) {
  coil::RingBlocks blocks(coil::RingKernel::Mutual, w, 3);
  const coil::RingCrowding c = coil::ring_crowding(blocks, turns, 1.0);
  const double wire_mm = 2 * w.rho * 1e3, omega = 2 * kPi * f_mhz * 1e6;
  const auto kappa = coil::crowding_factors(wire_mm, f_mhz, 3);
  const Eigen::MatrixXcd correction = coil::crowded_inductance(c, kappa);
  Complex z = 0;
  for (int n = 0; n < turns; ++n) {
    for (int m = 0; m < turns; ++m) {
      z += Complex(0, omega) * (correction(n, m) + blocks.reduced(std::abs(n - m)));
    }
  }
  const Complex wire = coil::internal_impedance_ohm_per_m(wire_mm, f_mhz) * (turns * 2 * kPi * w.a);
  return {z.imag() / omega, (z.real() + wire.real()) / wire.real()};
}

// The filament model's error falls as one over the filaments: with 48 and
// 96 a wire, Richardson's extrapolation 2 F(96) - F(48).
test::FilamentFigures filaments_extrapolated(const coil::RingWinding& w, int turns) {
  const test::FilamentFigures f48 = test::filament_figures({w.a, w.rho, w.p, turns, 48});
  const test::FilamentFigures f96 = test::filament_figures({w.a, w.rho, w.p, turns, 96});
  return {2 * f96.inductance - f48.inductance, 2 * f96.loss - f48.loss,
          2 * f96.potential - f48.potential};
}

Series filament_series(const coil::RingWinding& w, int turns, double f_mhz) {
  const test::FilamentFigures f = filaments_extrapolated(w, turns);
  const double r_s = std::sqrt(kPi * f_mhz * 1e6 * kMu0 * kRho);
  const double straight = r_s * turns * 2 * kPi * w.a / (2 * kPi * w.rho);
  return {f.inductance.sum(), r_s * f.loss.sum() / straight};
}

TEST(RingCrowding, MatchesTheFilamentModelForFewTurns) {
  // Two to five turns of 2.6 mm wire on 75 mm, where Medhurst's table (for
  // long coils) does not reach, at 28 MHz (r 100 skin depths), and a longer
  // coil of 1.5 mm wire close to touching.
  const struct {
    double diameter_mm, wire_mm, spacing;
    int turns;
  } coils[] = {{75, 2.6, 1.5, 2}, {75, 2.6, 1.5, 3}, {75, 2.6, 2, 3},   {75, 2.6, 2, 5},
               {75, 2.6, 3, 4},   {50, 3, 1.5, 5},   {40, 1.5, 1.2, 12}};
  for (const auto& c : coils) {
    const coil::RingWinding w{c.diameter_mm / 2e3, c.wire_mm / 2e3, c.spacing * c.wire_mm * 1e-3};
    const Series ours = coil_series(w, c.turns, 28);
    const Series theirs = filament_series(w, c.turns, 28);
    EXPECT_NEAR(ours.proximity / theirs.proximity, 1, 0.05)
        << c.turns << " turns at " << c.spacing << " d: " << ours.proximity << " vs "
        << theirs.proximity;
    EXPECT_NEAR(ours.l_h / theirs.l_h, 1, 0.003) << c.turns << " turns at " << c.spacing << " d";
    EXPECT_GT(ours.proximity, 1);
  }
}

TEST(RingCrowding, ReproducesMedhurstsMeasuredProximityFactors) {
  // R. G. Medhurst, "H.F. resistance and self-capacitance of single-layer
  // solenoids", Wireless Engineer 24 (1947), pp. 35-43, his table of a coil's
  // resistance over its wire's straight, measured with the skin effect
  // developed; the rows l/D = 1, 2, 4, the columns d/p = 0.7, 0.5, 0.4, 0.1.
  // Within 8 % for turns apart by 1.4 wire diameters or more (within 3 % from
  // l/D 2 up; at l/D 1 his coils read 6 to 7 % higher). Closer, his coils read
  // lower than any model of a perfect conductor: 3.36 at d/p 0.9 and l/D 2,
  // where the filament model too gives 4.1.
  const struct {
    double l_over_d, wire_over_pitch, factor;
  } measured[] = {{1, 0.7, 2.47}, {1, 0.5, 1.67}, {2, 0.7, 2.32}, {2, 0.5, 1.74},
                  {2, 0.4, 1.50}, {4, 0.5, 1.78}, {4, 0.1, 1.04}};
  for (const auto& m : measured) {
    const double d = 2.6e-3, p = d / m.wire_over_pitch, diameter = 0.075;
    const int turns = static_cast<int>(std::lround(m.l_over_d * diameter / p));
    const Series ours = coil_series({diameter / 2, d / 2, p}, turns, 28);
    EXPECT_NEAR(ours.proximity / m.factor, 1, 0.08)
        << "l/D " << m.l_over_d << ", d/p " << m.wire_over_pitch;
  }
}

TEST(RingCrowding, CrowdsNothingInWireThinnerThanItsSkinDepth) {
  // 1 mm wire at 1 kHz (r a quarter of the skin depth): the current stays even
  // round the wire, the rings' inductance is the reduced kernel's less only
  // the exact round wire's own correction, and the loss is the wire's.
  const coil::RingWinding w{0.025, 0.5e-3, 2e-3};
  const Series thin = coil_series(w, 5, 0.001);
  EXPECT_NEAR(thin.proximity, 1, 1e-3);
}

TEST(RingCrowding, GivesTheFilamentModelsPotentialCoefficients) {
  // Charge always lies on the surface; it crowds as the perfect conductor's.
  const coil::RingWinding w{0.025, 1.5e-3, 4.5e-3};
  const int turns = 5;
  coil::RingBlocks blocks(coil::RingKernel::Potential, w, 3);
  const coil::RingCrowding c = coil::ring_crowding(blocks, turns, 1.0);
  const test::FilamentFigures f = filaments_extrapolated(w, turns);
  for (int n = 0; n < turns; ++n) {
    for (int m = 0; m < turns; ++m) {
      const double ours = blocks.reduced(std::abs(n - m)) + c.uniform(n, m) - c.screening(n, m);
      EXPECT_NEAR(ours / f.potential(n, m), 1, 5e-4) << n << " " << m;
    }
  }
}

}  // namespace
}  // namespace pilnet
