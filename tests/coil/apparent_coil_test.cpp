// The coil wound by its apparent inductance, as the coil command reports it:
// the turns give the inductance asked for at F below the self-resonance, no Q
// at or above it, and the windings that cannot give it below it.
#include "coil/apparent_coil.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "coil/inductance.hpp"

namespace pilnet {
namespace {

using coil::Fault;
using coil::Flag;
using coil::Winding;

TEST(WindApparent, GivesTheInductanceAtTheFrequencyBelowTheSelfResonance) {
  const struct {
    Winding w;
    double l_uh, f_mhz;
  } cases[] = {
      {{75, 2.6, 5.2}, 32.15, 3.5},   // the reference design's L1
      {{50, 2.6, 5.2}, 3.94, 3.5},    // its L2
      {{75, 2.6, 5.2}, 59.231, 1.9},  // the worked sheet's L1, whole
      {{150, 6.35, 12.7}, 1.2, 28},   // tube for 10 m
      {{20, 1, 2}, 12, 14},           // a small coil near its resonance
  };
  for (const auto& c : cases) {
    const auto r = coil::wind_apparent(c.w, c.l_uh, c.f_mhz);
    ASSERT_TRUE(r) << c.l_uh;
    const coil::ApparentFigures& f = r->figures;
    EXPECT_NEAR(f.l_apparent_uh / c.l_uh, 1, 1e-9) << c.l_uh;
    EXPECT_GT(f.srf_mhz, c.f_mhz) << c.l_uh;
    ASSERT_TRUE(f.q) << c.l_uh;
    EXPECT_GE(f.r_apparent_ohm, f.r_dc_ohm) << c.l_uh;
    // Below its resonance the one flag is a resonance within 10 % of F or
    // of a harmonic 2 to 5.
    bool near = false;
    for (int n = 1; n <= 5; ++n)
      near = near || std::abs(f.srf_mhz - n * c.f_mhz) <= 0.1 * n * c.f_mhz;
    EXPECT_EQ(f.flags, near ? coil::Flags{Flag::SelfResonanceNearHarmonic} : coil::Flags{})
        << c.l_uh << " " << f.srf_mhz;
    EXPECT_DOUBLE_EQ(f.l_low_frequency_uh, coil::inductance_uh(c.w, r->turns));
    EXPECT_EQ(std::fmod(4 * r->turns_quarter, 1), 0) << c.l_uh;
    EXPECT_LE(std::abs(r->turns_quarter - r->turns), 0.125) << c.l_uh;
    EXPECT_DOUBLE_EQ(r->quarter.turns, r->turns_quarter);
  }
}

TEST(WindApparent, RisesAboveTheLowFrequencyInductanceOnlyNearResonance) {
  // Far below the self-resonance the crowding of the current to the inside of
  // the winding lowers the inductance below the low-frequency figure (the
  // reference L1: some 2 to 3 %); a coil worked at a third of its resonance
  // reads above it.
  const auto far = coil::wind_apparent({75, 2.6, 5.2}, 32.15, 1);
  ASSERT_TRUE(far);
  EXPECT_LT(far->figures.l_apparent_uh, far->figures.l_low_frequency_uh);
  EXPECT_GT(far->figures.l_apparent_uh, 0.95 * far->figures.l_low_frequency_uh);
  const auto near = coil::wind_apparent({75, 2.6, 5.2}, 32.15, 7);
  ASSERT_TRUE(near);
  EXPECT_GT(near->figures.l_apparent_uh, near->figures.l_low_frequency_uh);
  EXPECT_LT(near->turns, far->turns);
}

TEST(ApparentFigures, GiveNoQAtOrAboveTheSelfResonance) {
  const auto coil = coil::WoundCoil::of({{{75, 2.6, 5.2}, 40}});
  ASSERT_TRUE(coil);
  const double srf = coil->self_resonance_mhz();
  for (const double f : {srf, 1.2 * srf, 3 * srf}) {
    const coil::ApparentFigures a = coil::apparent_figures(*coil, f);
    EXPECT_FALSE(a.q) << f;
    EXPECT_TRUE(std::find(a.flags.begin(), a.flags.end(), Flag::AboveSelfResonance) !=
                a.flags.end());
  }
  EXPECT_TRUE(coil::apparent_figures(*coil, 0.9 * srf).q);
}

TEST(WindApparent, ReportsWhatNoWindingGivesBelowItsResonance) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    Winding w;
    double l_uh, f_mhz;
    Fault fault;
  } cases[] = {
      {"a quarter turn of a metre's form resonates below 300 MHz",
       {1000, 2, 4},
       1,
       300,
       Fault::NoTurnsBelowSelfResonance},
      {"less than a quarter turn gives", {75, 2.6, 5.2}, 0.001, 3.5, Fault::NoTurns},
      {"more than the field model's turns", {75, 2.6, 5.2}, 400, 0.5, Fault::BeyondFieldModel},
      {"no frequency", {75, 2.6, 5.2}, 10, 0, Fault::NotPositive},
      {"inductance not a number", {75, 2.6, 5.2}, nan, 3.5, Fault::NotPositive},
      {"turns overlapping", {75, 2.6, 2}, 10, 3.5, Fault::PitchBelowWire},
  };
  for (const auto& c : cases) {
    const auto r = coil::wind_apparent(c.w, c.l_uh, c.f_mhz);
    ASSERT_FALSE(r) << c.what;
    EXPECT_EQ(r.fault(), c.fault) << c.what;
  }
  EXPECT_EQ(coil::WoundCoil::of({{{75, 2.6, 5.2}, 121}}).fault(), Fault::BeyondFieldModel);
  EXPECT_EQ(coil::WoundCoil::of({}).fault(), Fault::TurnsOutOfRange);
}

}  // namespace
}  // namespace pilnet
