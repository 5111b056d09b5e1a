// The build sheet's coils from the field model: each wound once, for the
// largest inductance of its bands at that band's centre, or in two sections
// each wound for its own bands, and tapped for every band so that the tapped
// coil gives the band's inductance at its centre. Each band's network carries
// the tapped coil's apparent resistance at its edges and centre (and at the
// centre's harmonics where they are reckoned), and the current in the short
// follows the band's worst coil current. The coil figures themselves are the
// coil layer's, held to the tests' own field models in tests/coil/.
#include "analysis/tapped_coils.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/build_sheet.hpp"

namespace pilnet::analysis {
namespace {

constexpr DesignInputs kReference{0, 400, 2000, 50, 135, 60, 200};

// L1 on a 75 mm form of 2.6 mm wire spaced a diameter, L2 on 50 mm of 3 mm
// wire at 1.5 diameters: the manual's worked example.
const coil::Winding kL1{75, 2.6, 5.2}, kL2{50, 3, 4.5};
// L1 in two sections: 6.35 mm tube on a 100 mm form at the hot end, then the
// wire.
const coil::Winding kTube{100, 6.35, 12.7};

BuildOptions wound_example() {
  BuildOptions o;
  o.cout_pf = 12;
  o.tune_pf = Span{10, 250};
  o.load_pf = Span{50, 1500};
  o.l1_coil = SheetWinding{kL1, std::nullopt};
  o.l2_coil = SheetWinding{kL2, std::nullopt};
  return o;
}

struct Coil {
  const char* name;
  const std::optional<TappedCoil>& coil;
  std::optional<BandTap> BuildBand::*tap;
  double Network::*l_uh;
  std::optional<WindingLoss> Network::*wound;
  PartStress Stresses::*stress;
};

std::vector<Coil> coils_of(const BuildSheet& sheet) {
  return {{"L1", sheet.coils.l1, &BuildBand::l1_tap, &Network::l1_uh, &Network::wound_l1,
           &Stresses::l1},
          {"L2", sheet.coils.l2, &BuildBand::l2_tap, &Network::l2_uh, &Network::wound_l2,
           &Stresses::l2}};
}

bool has(const coil::Flags& flags, coil::Flag f) {
  return std::find(flags.begin(), flags.end(), f) != flags.end();
}

TEST(TappedCoils, EachCoilIsWoundForTheLargestInductanceAndEachTapGivesItsBandsL) {
  BuildOptions o = wound_example();
  o.conduction_deg = 180;  // the harmonics' resistance too
  const BuildSheet sheet = build_sheet(kReference, all_bands(), o);
  for (const Coil& c : coils_of(sheet)) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.coil && c.coil->coil);
    const TappedCoil& t = *c.coil;
    const auto largest = std::max_element(sheet.bands.begin(), sheet.bands.end(),
                                          [&](const BuildBand& x, const BuildBand& y) {
                                            return x.network.*c.l_uh < y.network.*c.l_uh;
                                          });
    EXPECT_EQ(t.band.name, largest->band.name);
    EXPECT_EQ(t.l_uh, largest->network.*c.l_uh);
    ASSERT_EQ(t.sections.size(), 1u);
    EXPECT_EQ(t.coil->turns(), t.sections[0].section.turns);
    EXPECT_NEAR(t.coil->apparent(largest->centre_mhz).l_uh / t.l_uh, 1, 1e-9);
    EXPECT_NEAR(t.figures.l_apparent_uh / t.l_uh, 1, 1e-9);
    EXPECT_TRUE(t.untapped.empty());

    for (const BuildBand& b : sheet.bands) {
      SCOPED_TRACE(b.band.name);
      ASSERT_TRUE(b.*c.tap);
      const BandTap& tap = *(b.*c.tap);
      const double l = b.network.*c.l_uh;
      EXPECT_NEAR(t.coil->apparent(b.centre_mhz, tap.tap.at).l_uh / l, 1, 1e-9);
      if (&b == &*largest) {
        EXPECT_NEAR(tap.tap.turns, t.coil->turns(), 1e-9);  // the whole coil, nothing shorted
        EXPECT_EQ(tap.tap.shorted_i_ratio, 0);
        EXPECT_EQ(*tap.shorted_i_rms, 0);
      }
      // The loss the band's network carries: the tapped coil's apparent
      // resistance, exact where the sheet names the frequency.
      ASSERT_TRUE(b.network.*c.wound);
      const WindingLoss& loss = *(b.network.*c.wound);
      std::vector<double> named{b.edges[kLow].f_mhz, b.centre_mhz, b.edges[kHigh].f_mhz};
      for (int n = 2; n <= 5; ++n) named.push_back(n * b.centre_mhz);
      for (const double f : named) {
        const double r = t.coil->apparent(f, tap.tap.at).r_ohm;
        EXPECT_NEAR(winding_resistance(loss, f) / r, 1, 1e-12) << f << " MHz";
        EXPECT_GT(r, t.coil->r_dc_ohm()) << f << " MHz";
      }
      // The short carries the band's worst coil current times its share.
      ASSERT_TRUE(b.worst && tap.coil_i_rms && tap.shorted_i_rms);
      EXPECT_EQ(*tap.coil_i_rms, ((*b.worst).*c.stress).i_rms);
      EXPECT_EQ(*tap.shorted_i_rms, *tap.coil_i_rms * tap.tap.shorted_i_ratio);
    }
  }
}

// The worked sheet's taps beside a resonance: every L1 tap but the whole
// coil's (the tapped coil's main pole, or the shorted turns' loop, lies near
// a harmonic or the band), among them 12 and 10 m beside the shorted turns'
// loop near 26 MHz; of L2 only 17 to 10 m, whose main pole near 90 MHz meets a
// harmonic. L2's 30 and 20 m taps have nothing within 10 %.
TEST(TappedCoils, FlagTheWorkedSheetsTapsBesideAResonance) {
  const BuildSheet sheet = build_sheet(kReference, all_bands(), wound_example());
  const std::vector<std::string_view> l1{"80", "60", "40", "30", "20", "17", "15", "12", "10"};
  const std::vector<std::string_view> l2{"17", "15", "12", "10"};
  std::vector<std::string_view> flagged_l1, flagged_l2;
  for (const BuildBand& b : sheet.bands) {
    if (has(b.l1_tap->tap.flags, coil::Flag::ShortedResonanceNear))
      flagged_l1.push_back(b.band.name);
    if (has(b.l2_tap->tap.flags, coil::Flag::ShortedResonanceNear))
      flagged_l2.push_back(b.band.name);
  }
  EXPECT_EQ(flagged_l1, l1);
  EXPECT_EQ(flagged_l2, l2);
  for (const std::size_t i : {8u, 9u}) {
    const coil::FieldTap& t = sheet.bands[i].l1_tap->tap;
    EXPECT_TRUE(std::any_of(t.resonances.begin(), t.resonances.end(), [](const coil::Resonance& r) {
      return r.kind == coil::ResonanceKind::ShortedLoop && r.near && r.f_mhz > 25 && r.f_mhz < 27;
    })) << sheet.bands[i].band.name;
  }
}

// L1 in two sections: the tube at the hot end wound for 20 m, the highest
// inductance of the bands it serves, the wire after it for 160 m; 60 to 30 m
// take the section whose quarter-turn tap comes nearer their inductance.
TEST(TappedCoils, TwoSectionsServeTheirBandsAndBetweenThemTheNearerTap) {
  BuildOptions o = wound_example();
  o.l1_coil = SheetWinding{kTube, kL1};
  const BuildSheet sheet = build_sheet(kReference, all_bands(), o);
  ASSERT_TRUE(sheet.coils.l1 && sheet.coils.l1->coil);
  const TappedCoil& c = *sheet.coils.l1;
  ASSERT_EQ(c.sections.size(), 2u);
  EXPECT_EQ(c.sections[0].band.name, "20");
  EXPECT_EQ(c.sections[1].band.name, "160");
  EXPECT_EQ(c.band.name, "160");
  // The tube alone gives 20 m's inductance at its centre. In the coil the
  // wire shorted beyond it, uncoupled but charged at the tap's potential,
  // lifts the tube's apparent inductance: 20 m taps a little inside it.
  const BuildBand& twenty = sheet.bands[5];
  const auto tube = coil::WoundCoil::of({c.sections[0].section});
  ASSERT_TRUE(tube);
  EXPECT_NEAR(tube->apparent(twenty.centre_mhz).l_uh / twenty.network.l1_uh, 1, 1e-9);
  EXPECT_LT(twenty.l1_tap->tap.turns, c.sections[0].section.turns);
  for (const BuildBand& b : sheet.bands) {
    SCOPED_TRACE(b.band.name);
    ASSERT_TRUE(b.l1_tap);
    const coil::FieldTap& t = b.l1_tap->tap;
    const SectionFor use = section_for(b.band);
    if (use != SectionFor::Either) {
      EXPECT_EQ(t.at.section, use == SectionFor::Hot ? 0u : 1u);
      continue;
    }
    const coil::BandEdges edges{b.edges[kLow].f_mhz, b.centre_mhz, b.edges[kHigh].f_mhz};
    const auto hot = coil::tap_for_band(*c.coil, b.network.l1_uh, edges, 0);
    const auto cold = coil::tap_for_band(*c.coil, b.network.l1_uh, edges, 1);
    ASSERT_TRUE(hot || cold);
    const bool hot_nearer =
        hot && (!cold || std::abs(hot->l_error_pct) < std::abs(cold->l_error_pct));
    EXPECT_EQ(t.at.section, hot_nearer ? 0u : 1u);
  }
}

TEST(TappedCoils, SectionsServeBandsByFrequency) {
  const struct {
    const char* band;
    SectionFor use;
  } cases[] = {{"160", SectionFor::Cold},  {"80", SectionFor::Cold},   {"60", SectionFor::Either},
               {"40", SectionFor::Either}, {"30", SectionFor::Either}, {"20", SectionFor::Hot},
               {"10", SectionFor::Hot}};
  for (const auto& c : cases) EXPECT_EQ(section_for(*band_named(c.band)), c.use) << c.band;
}

// A coil not given keeps X/QI; one that cannot be wound is the sheet's fault
// and leaves X/QI too, as does a coil in two sections one of which no band
// chosen is left for; a design without a network winds nothing.
TEST(TappedCoils, WhatIsNotWoundKeepsXOverQi) {
  BuildOptions l1_only = wound_example();
  l1_only.l2_coil.reset();
  BuildOptions beyond = wound_example();
  beyond.l1_coil = SheetWinding{{20, 0.5, 1}, std::nullopt};  // 59 uH takes more turns than 120
  BuildOptions two = wound_example();
  two.l1_coil = SheetWinding{kTube, kL1};
  const std::vector<Band> all(all_bands().begin(), all_bands().end());
  const std::vector<Band> high{*band_named("20"), *band_named("10")};
  const struct {
    const char* what;
    DesignInputs six;
    BuildOptions o;
    std::vector<Band> bands;
    bool l1_wound, l2_wound;
    std::optional<UnwoundSection> l1_unwound;
  } cases[] = {
      {"L1 only", kReference, l1_only, all, true, false, std::nullopt},
      {"L1 beyond the field model", kReference, beyond, all, false, true,
       UnwoundSection{0, *band_named("160"), 0, coil::Fault::BeyondFieldModel}},
      {"two sections, none of the bands for the second", kReference, two, high, false, true,
       UnwoundSection{1, std::nullopt, 0, coil::Fault::NoTapInSection}},
      {"no network",
       {0, 0.1L, 1e19L, 1, 135, 60, 200},
       wound_example(),
       all,
       false,
       false,
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const BuildSheet sheet = build_sheet(c.six, c.bands, c.o);
    EXPECT_EQ(sheet.coils.l1 && sheet.coils.l1->coil, c.l1_wound);
    if (c.l1_unwound) {
      ASSERT_TRUE(sheet.coils.l1 && sheet.coils.l1->unwound);
      const UnwoundSection& u = *sheet.coils.l1->unwound;
      EXPECT_EQ(u.section, c.l1_unwound->section);
      EXPECT_EQ(u.band.has_value(), c.l1_unwound->band.has_value());
      if (u.band) {
        EXPECT_EQ(u.band->name, c.l1_unwound->band->name);
        EXPECT_EQ(u.l_uh, sheet.bands[0].network.l1_uh);
        EXPECT_EQ(u.fault, c.l1_unwound->fault);
      }
    }
    EXPECT_EQ(sheet.coils.l2 && sheet.coils.l2->coil, c.l2_wound);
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
