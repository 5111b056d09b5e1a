// Taps placed on the apparent inductance, on the worked build sheet's coils
// (parts 400 2000 50 135 60 200 --cout 12 --tune 10-250 --load 50-1500,
// L1 75:2.6mm:2, L2 50:3mm:1.5: each band's inductances as that sheet
// gives them): every tap gives its band's inductance at the centre, the
// resonances beside the 12 and 10 m taps are flagged and L2's 30 and 20 m
// taps, flagged today, are not; a coil in two sections; what no tap gives.
#include "coil/field_tap.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "coil/wound_coil.hpp"

namespace pilnet {
namespace {

using coil::BandEdges;
using coil::Flag;
using coil::WoundCoil;

struct SheetBand {
  const char* name;
  BandEdges edges;
  double l1_uh, l2_uh;
};

constexpr SheetBand kSheet[] = {
    {"80 m", {3.5, 3.75, 4}, 30.011, 3.6755},
    {"60 m", {5.3515, 5.359, 5.3665}, 21.000, 2.5720},
    {"40 m", {7, 7.15, 7.3}, 15.740, 1.9277},
    {"30 m", {10.1, 10.125, 10.15}, 11.115, 1.3613},
    {"20 m", {14, 14.175, 14.35}, 6.4869, 0.9724},
    {"17 m", {18.068, 18.118, 18.168}, 4.0846, 0.7607},
    {"15 m", {21, 21.225, 21.45}, 2.9456, 0.6494},
    {"12 m", {24.89, 24.94, 24.99}, 2.1728, 0.5527},
    {"10 m", {28, 28.85, 29.7}, 1.5451, 0.4778},
};

bool has(const coil::Flags& flags, Flag f) {
  return std::find(flags.begin(), flags.end(), f) != flags.end();
}

// The sheet's coils as it winds them today, 61.69 and 17.55 turns.
WoundCoil sheet_l1() {
  return *WoundCoil::of({{{75, 2.6, 5.2}, 61.69}});
}
WoundCoil sheet_l2() {
  return *WoundCoil::of({{{50, 3, 4.5}, 17.55}});
}

TEST(FieldTap, GivesEachBandsInductanceAtItsCentre) {
  for (const bool l1 : {true, false}) {
    const WoundCoil coil = l1 ? sheet_l1() : sheet_l2();
    for (const SheetBand& b : kSheet) {
      const double l = l1 ? b.l1_uh : b.l2_uh;
      const auto t = coil::tap_for_band(coil, l, b.edges, 0);
      ASSERT_TRUE(t) << b.name;
      EXPECT_NEAR(coil.apparent(b.edges.centre_mhz, t->at).l_uh / l, 1, 1e-9) << b.name;
      EXPECT_NEAR(t->l_apparent_uh / l, 1, 1e-9) << b.name;
      // The quarter turn the nearest. (The taps need not fall band by band:
      // L1's 12 m tap, beside a resonance, lies below its 10 m tap.)
      EXPECT_EQ(std::fmod(4 * t->turns_quarter, 1), 0) << b.name;
      EXPECT_LE(std::abs(t->turns_quarter - t->turns), 0.125) << b.name;
      EXPECT_EQ(t->turns_quarter > t->turns, t->l_uh_quarter > l) << b.name;
      EXPECT_DOUBLE_EQ(t->tap_mm, t->turns * coil.sections()[0].winding.pitch_mm);
      for (const double r : t->r_apparent_ohm) EXPECT_GT(r, coil.r_dc_ohm()) << b.name;
      EXPECT_FALSE(has(t->flags, Flag::TapMissesInductance)) << b.name;
    }
  }
}

TEST(FieldTap, FlagsTheResonancesBesideTheWorkedSheetsTaps) {
  const WoundCoil l1 = sheet_l1();
  // The 12 and 10 m taps leave some 57 turns shorted, which resonate as a
  // closed loop near 26.6 to 26.9 MHz by a separate field model of the
  // helix's partial inductances and charge coefficients (at the taps the
  // low-frequency reckoning places, 4.84 and 3.89 turns): beside both bands.
  for (const double today : {4.84, 3.89}) {
    const auto loop = l1.shorted_loop_mhz(l1.field().at(25), {0, today, 0});
    ASSERT_TRUE(loop);
    EXPECT_NEAR(*loop, 26.75, 0.4) << today;
  }
  for (const SheetBand* b : {&kSheet[7], &kSheet[8]}) {
    const auto t = coil::tap_for_band(l1, b->l1_uh, b->edges, 0);
    ASSERT_TRUE(t);
    EXPECT_TRUE(has(t->flags, Flag::ShortedResonanceNear)) << b->name;
    const bool loop_near = std::any_of(
        t->resonances.begin(), t->resonances.end(),
        [](const auto& r) { return r.kind == coil::ResonanceKind::ShortedLoop && r.near; });
    EXPECT_TRUE(loop_near) << b->name;
  }
  // L1 on 40 m resonates near its third harmonic, 21.45 MHz.
  const auto forty = coil::tap_for_band(l1, kSheet[2].l1_uh, kSheet[2].edges, 0);
  ASSERT_TRUE(forty);
  EXPECT_TRUE(std::any_of(forty->resonances.begin(), forty->resonances.end(), [](const auto& r) {
    return r.kind == coil::ResonanceKind::Pole && std::abs(r.f_mhz / 21.45 - 1) <= 0.1;
  }));
  // L2 on 30 and 20 m has nothing within 10 % of the band or its harmonics.
  const WoundCoil l2 = sheet_l2();
  for (const SheetBand* b : {&kSheet[3], &kSheet[4]}) {
    const auto t = coil::tap_for_band(l2, b->l2_uh, b->edges, 0);
    ASSERT_TRUE(t);
    EXPECT_FALSE(has(t->flags, Flag::ShortedResonanceNear)) << b->name;
    for (const coil::Resonance& r : t->resonances)
      EXPECT_FALSE(coil::near_band(r.f_mhz, b->edges)) << b->name;
  }
}

TEST(FieldTap, NearBandIsTenPercentOfTheEdgesOrOfHarmonicsTwoToFive) {
  const BandEdges b{7, 7.15, 7.3};
  const struct {
    double f;
    bool near;
  } cases[] = {{6.31, true},
               {6.29, false},
               {8.02, true},
               {8.04, false},
               {2 * 7.15 * 0.91, true},
               {5 * 7.15 * 1.09, true},
               {5 * 7.15 * 1.11, false},
               {6 * 7.15, false},
               {1.5 * 7.15, false}};
  for (const auto& c : cases) EXPECT_EQ(coil::near_band(c.f, b), c.near) << c.f;
}

TEST(FieldTap, CountsTurnsAcrossTwoSections) {
  // L1 in two sections: 6 turns of 6.35 mm tube at the hot end, then wire.
  const coil::Section tube{{60, 6.35, 12.7}, 6}, wire{{75, 2.6, 5.2}, 40};
  const auto coil = WoundCoil::of({tube, wire});
  ASSERT_TRUE(coil);
  const BandEdges twenty{14, 14.175, 14.35}, eighty{3.5, 3.75, 4};
  const double tube_at_20 = coil->apparent(twenty.centre_mhz, {0, 6, 0}).l_uh;
  // A band the tube serves, tapped in it.
  const auto high = coil::tap_for_band(*coil, 0.6 * tube_at_20, twenty, 0);
  ASSERT_TRUE(high);
  EXPECT_LT(high->turns, 6);
  EXPECT_DOUBLE_EQ(high->tap_mm, high->turns * 12.7);
  // A low band, tapped in the wire: counted from the coil's hot end, and
  // along the wire's own axis from its hot end.
  const auto low = coil::tap_for_band(*coil, 20, eighty, 1);
  ASSERT_TRUE(low);
  EXPECT_EQ(low->at.section, 1u);
  EXPECT_NEAR(low->turns, 6 + low->at.turns, 1e-12);
  EXPECT_DOUBLE_EQ(low->tap_mm, low->at.turns * 5.2);
  EXPECT_GE(low->turns_quarter, 6);
  EXPECT_NEAR(coil->apparent(eighty.centre_mhz, low->at).l_uh / 20, 1, 1e-9);
  // Just more than the whole tube gives: a tap a hair into the wire.
  const double tube_at_80 = coil->apparent(eighty.centre_mhz, {0, 6, 0}).l_uh;
  const auto hair = coil::tap_for_band(*coil, tube_at_80 * 1.005, eighty, 1);
  ASSERT_TRUE(hair);
  EXPECT_LT(hair->at.turns, 0.25);
  EXPECT_TRUE(has(hair->flags, Flag::TapBelowQuarterTurn));
  EXPECT_FALSE(has(low->flags, Flag::TapBelowQuarterTurn));
  // Less than the whole tube gives cannot be tapped in the wire.
  EXPECT_EQ(coil::tap_for_band(*coil, tube_at_80 * 0.5, eighty, 1).fault(),
            coil::Fault::NoTapInSection);
}

TEST(FieldTap, TapsFewerTurnsWhenTheShortHasInductance) {
  // A band switch's short of 50 nH leaves the shorted turns less able to
  // cancel the used turns' flux: the same inductance needs fewer turns.
  const WoundCoil l1 = sheet_l1();
  const auto hard = coil::tap_for_band(l1, kSheet[4].l1_uh, kSheet[4].edges, 0, 0);
  const auto soft = coil::tap_for_band(l1, kSheet[4].l1_uh, kSheet[4].edges, 0, 0.05);
  ASSERT_TRUE(hard);
  ASSERT_TRUE(soft);
  EXPECT_LT(soft->turns, hard->turns);
  EXPECT_NEAR(soft->l_apparent_uh / kSheet[4].l1_uh, 1, 1e-9);
}

// The sheet without --cout winds L1 to 62.44 turns, and 12 m wants 4.5124 uH.
// The low-frequency tap the search starts from, some 6.5 turns, lies past the
// pole of the tapped coil beside 25 MHz, where the apparent inductance is
// negative; the tap below the pole, near 3.1 turns, gives the band's
// inductance, and the search must turn back to find it rather than walk off
// the coil's cold end.
TEST(FieldTap, TurnsBackFromPastAPoleToTheTapBelowIt) {
  const WoundCoil l1 = *WoundCoil::of({{{75, 2.6, 5.2}, 62.43968775194083}});
  const BandEdges twelve{24.89, 24.94, 24.99};
  ASSERT_LT(l1.apparent(twelve.centre_mhz, {0, 6.5, 0}).l_uh, 0);
  const auto t = coil::tap_for_band(l1, 4.5124, twelve, 0);
  ASSERT_TRUE(t);
  EXPECT_NEAR(t->l_apparent_uh, 4.5124, 1e-9);
  EXPECT_GT(t->turns, 3);
  EXPECT_LT(t->turns, 3.5);
  EXPECT_FALSE(has(t->flags, Flag::TapMissesInductance));
  EXPECT_TRUE(has(t->flags, Flag::ShortedResonanceNear));
}

TEST(FieldTap, ReportsWhatNoTapGives) {
  const WoundCoil l1 = sheet_l1();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const BandEdges forty = kSheet[2].edges;
  const struct {
    const char* what;
    double l_uh;
    BandEdges band;
    std::size_t section;
    double short_uh;
    coil::Fault fault;
  } cases[] = {
      {"more than the whole coil", 200, forty, 0, 0, coil::Fault::NoTapInSection},
      {"a section the coil has not", 10, forty, 1, 0, coil::Fault::NoTapInSection},
      {"no inductance", 0, forty, 0, 0, coil::Fault::NotPositive},
      {"inductance not a number", nan, forty, 0, 0, coil::Fault::NotPositive},
      {"edges the wrong way round", 10, {7.3, 7.15, 7}, 0, 0, coil::Fault::NotPositive},
      {"no frequency", 10, {0, 0, 0}, 0, 0, coil::Fault::NotPositive},
      {"a negative short", 10, forty, 0, -1, coil::Fault::NotPositive},
  };
  for (const auto& c : cases) {
    const auto t = coil::tap_for_band(l1, c.l_uh, c.band, c.section, c.short_uh);
    ASSERT_FALSE(t) << c.what;
    EXPECT_EQ(t.fault(), c.fault) << c.what;
  }
}

}  // namespace
}  // namespace pilnet
