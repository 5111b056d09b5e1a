// The build sheet's coils: each wound once for the largest inductance of its
// bands and tapped for every band. Each tap gives its band's L by the tests'
// own reckoning of the shorted turns (and, apart from the coil layer, by the
// loop-by-loop sum), its shorted section's resonance is flagged where it
// meets a harmonic by the tests' own Medhurst estimate, and the shorted
// current follows the band's worst coil current.
#include "analysis/tapped_coils.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/build_sheet.hpp"
#include "coil/inductance.hpp"
#include "tests/coil/loops.hpp"
#include "tests/coil/tap_reckoning.hpp"

namespace pilnet::analysis {
namespace {

constexpr DesignInputs kReference{0, 400, 2000, 50, 135, 60, 200};

// L1 on a 75 mm form of 2.6 mm wire spaced a diameter, L2 on 50 mm of 3 mm
// wire at 1.5 diameters: the manual's worked example.
const coil::Winding kL1{75, 2.6, 5.2}, kL2{50, 3, 4.5};

BuildOptions wound_example() {
  BuildOptions o;
  o.cout_pf = 12;
  o.tune_pf = Span{10, 250};
  o.load_pf = Span{50, 1500};
  o.l1_coil = kL1;
  o.l2_coil = kL2;
  return o;
}

// L_eff from loops alone, for whole turns k of n: each turn a loop of round
// wire, every pair by Maxwell's formula, in uH.
double loops_l_eff(const coil::Winding& w, int n, int k) {
  const double a = w.diameter_mm / 2e3, rho = w.wire_mm / 2e3, p = w.pitch_mm * 1e-3;
  const double l_a = test::loops_inductance(a, rho, p, 0, k);
  const double l_b = test::loops_inductance(a, rho, p, k, n);
  const double m = test::loops_mutual(a, p, 0, k, k, n);
  return (l_a - m * m / l_b) * 1e6;
}

// Medhurst's self-capacitance of a winding l long on D, both in mm:
// D (0.1126 l/D + 0.08 + 0.27 / sqrt(l/D)) pF with D in cm (Wireless
// Engineer 24, 1947, p. 80).
double medhurst_pf(double d_mm, double l_mm) {
  const double x = l_mm / d_mm;
  return d_mm / 10 * (0.1126 * x + 0.08 + 0.27 / std::sqrt(x));
}

struct Coil {
  const char* name;
  std::vector<std::string_view> near_harmonic;  // the bands flagged
  coil::Winding w;
  const std::optional<TappedCoil>& coil;
  std::optional<BandTap> BuildBand::*tap;
  double Network::*l_uh;
  PartStress Stresses::*stress;
};

TEST(TappedCoils, EachCoilIsWoundForTheLargestInductanceAndEachTapGivesItsBandsL) {
  const BuildSheet sheet = build_sheet(kReference, all_bands(), wound_example());
  const Coil coils[] = {
      {"L1", {"80"}, kL1, sheet.coils.l1, &BuildBand::l1_tap, &Network::l1_uh, &Stresses::l1},
      {"L2",
       {"30", "20", "15"},
       kL2,
       sheet.coils.l2,
       &BuildBand::l2_tap,
       &Network::l2_uh,
       &Stresses::l2},
  };
  for (const Coil& c : coils) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.coil && c.coil->whole);
    const coil::CoilReport& whole = *c.coil->whole;
    const auto largest = std::max_element(sheet.bands.begin(), sheet.bands.end(),
                                          [&](const BuildBand& x, const BuildBand& y) {
                                            return x.network.*c.l_uh < y.network.*c.l_uh;
                                          });
    EXPECT_EQ(whole.l_uh, largest->network.*c.l_uh);
    EXPECT_EQ(c.coil->l_uh, whole.l_uh);
    EXPECT_EQ(c.coil->band.name, largest->band.name);
    EXPECT_EQ(whole.f_mhz, largest->centre_mhz);
    const double n = whole.turns.turns;
    EXPECT_NEAR(coil::inductance_uh(c.w, n) / whole.l_uh, 1, 1e-9);

    std::vector<std::string_view> flagged;
    for (const BuildBand& b : sheet.bands) {
      SCOPED_TRACE(b.band.name);
      ASSERT_TRUE(b.*c.tap);
      const BandTap& t = *(b.*c.tap);
      const double l = b.network.*c.l_uh;
      if (&b == &*largest) {
        EXPECT_EQ(t.tap.turns, n);  // the whole coil, nothing shorted
        EXPECT_EQ(t.tap.shorted_i_ratio, 0);
        EXPECT_EQ(*t.shorted_i_rms, 0);
        EXPECT_FALSE(t.tap.shorted_srf_mhz);
        continue;
      }
      const test::Reckoned r = test::reckon(c.w, n, t.tap.turns);
      EXPECT_NEAR(r.l_eff / l, 1, 1e-9);
      // The used section's Q at the centre, the shorted turns' loss in it.
      EXPECT_NEAR(t.tap.q,
                  2 * std::numbers::pi * b.centre_mhz * l /
                      test::tap_resistance(c.w, n, t.tap.turns, b.centre_mhz),
                  1e-9 * t.tap.q);

      // The loops, on a coil of the whole turns nearest n, between the
      // whole turns either side: L_eff grows nearly as the square of the
      // used turns, so its root is interpolated. Rosa's approximation of
      // close pairs, that rounding of the cold end and the interpolation's
      // own error stay within 1 %.
      const int whole_turns = static_cast<int>(std::lround(n));
      const double k = std::floor(t.tap.turns), frac = t.tap.turns - k;
      const double below = loops_l_eff(c.w, whole_turns, static_cast<int>(k)),
                   above = loops_l_eff(c.w, whole_turns, static_cast<int>(k) + 1);
      const double between =
          std::pow(std::sqrt(below) + frac * (std::sqrt(above) - std::sqrt(below)), 2);
      EXPECT_NEAR(between / l, 1, 0.01);

      // The quarter turn and the inductance it gives, by the same reckoning.
      EXPECT_EQ(std::fmod(4 * t.tap.turns_quarter, 1), 0);
      EXPECT_LE(std::abs(t.tap.turns_quarter - t.tap.turns), 0.125);
      EXPECT_NEAR(t.tap.l_error_pct,
                  (test::reckon(c.w, n, t.tap.turns_quarter).l_eff - l) / l * 100, 1e-9);

      // The shorted turns carry I_a M / L_b, I_a the band's worst coil current.
      ASSERT_TRUE(b.worst && t.coil_i_rms && t.shorted_i_rms);
      EXPECT_EQ(*t.coil_i_rms, ((*b.worst).*c.stress).i_rms);
      EXPECT_NEAR(*t.shorted_i_rms, *t.coil_i_rms * r.m / r.l_b, 1e-9 * *t.shorted_i_rms);

      // The shorted section's own resonance, and the flag where it lies
      // within 10 % of one of the first five harmonics of the band centre.
      const double l_b_mm = (n - t.tap.turns) * c.w.pitch_mm;
      const double srf = 1 /
                         (2 * std::numbers::pi *
                          std::sqrt(r.l_b * 1e-6 * medhurst_pf(c.w.diameter_mm, l_b_mm) * 1e-12)) /
                         1e6;
      ASSERT_TRUE(t.tap.shorted_srf_mhz);
      EXPECT_NEAR(*t.tap.shorted_srf_mhz / srf, 1, 1e-9);
      bool near = false;
      for (int h = 1; h <= 5; ++h)
        near = near || std::abs(srf - h * b.centre_mhz) <= 0.1 * h * b.centre_mhz;
      EXPECT_EQ(
          std::count(t.tap.flags.begin(), t.tap.flags.end(), coil::Flag::ShortedSrfNearHarmonic),
          near ? 1 : 0)
          << srf << " MHz";
      if (near) flagged.push_back(b.band.name);
    }
    EXPECT_EQ(flagged, c.near_harmonic);
  }
}

// Turns far apart on a thin form couple so little that M, the difference of
// three inductances, comes out below zero; the shorted turns' rms current is
// still a magnitude.
TEST(TappedCoils, TheShortedCurrentIsAMagnitude) {
  BuildOptions o;
  o.l1_coil = coil::Winding{2, 0.1, 10};
  const std::vector<Band> bands{*band_named("40"), *band_named("10")};
  const BuildSheet sheet = build_sheet(kReference, bands, o);
  const BandTap& t = *sheet.bands[1].l1_tap;
  ASSERT_LT(t.tap.shorted_i_ratio, 0);
  EXPECT_EQ(*t.shorted_i_rms, -t.tap.shorted_i_ratio * *t.coil_i_rms);
}

// A coil not given keeps X/QI; one no turns can wind is the sheet's fault
// and leaves X/QI too; a design without a network winds nothing.
TEST(TappedCoils, WhatIsNotWoundKeepsXOverQi) {
  BuildOptions l1_only = wound_example();
  l1_only.l2_coil.reset();
  BuildOptions too_small = wound_example();
  too_small.l1_coil = coil::Winding{2, 0.1, 1};  // 10000 turns give 39 of the 59 uH
  const struct {
    const char* what;
    DesignInputs six;
    BuildOptions o;
    bool l1_wound, l2_wound;
    std::optional<coil::Fault> l1_fault;
  } cases[] = {
      {"L1 only", kReference, l1_only, true, false, std::nullopt},
      {"L1 cannot be wound", kReference, too_small, false, true, coil::Fault::NoTurns},
      {"no network",
       {0, 0.1L, 1e19L, 1, 135, 60, 200},
       wound_example(),
       false,
       false,
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const BuildSheet sheet = build_sheet(c.six, all_bands(), c.o);
    EXPECT_EQ(sheet.coils.l1.has_value(), c.l1_wound || c.l1_fault);
    if (c.l1_fault) {
      EXPECT_EQ(sheet.coils.l1->whole.fault(), *c.l1_fault);
      EXPECT_EQ(sheet.coils.l1->l_uh, sheet.bands[0].network.l1_uh);
    }
    EXPECT_EQ(sheet.coils.l2.has_value(), c.l2_wound);
    for (const BuildBand& b : sheet.bands) {
      SCOPED_TRACE(b.band.name);
      EXPECT_EQ(b.l1_tap.has_value(), c.l1_wound);
      EXPECT_EQ(b.network.wound_l1.has_value(), c.l1_wound);
      EXPECT_EQ(b.l2_tap.has_value(), c.l2_wound);
      EXPECT_EQ(b.network.wound_l2.has_value(), c.l2_wound);
    }
  }
}

}  // namespace
}  // namespace pilnet::analysis
