// The field model of a wound coil against the tests' own models and against
// measurement: far below resonance the low-frequency inductance (Nagaoka and
// Rosa, the loops' sum, a polygon of wires for part turns), the tapped coil
// at radio frequencies against a turn-by-turn network of rings, the
// self-resonances of coils measured in air, the resistance never below the
// wire's, the sections in series, and a finer cut of the wire.
#include "coil/wound_coil.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

#include "coil/inductance.hpp"
#include "coil/wire_gauge.hpp"
#include "tests/coil/filament_rings.hpp"
#include "tests/coil/loops.hpp"
#include "tests/coil/polygon_helix.hpp"
#include "tests/coil/turn_network.hpp"

namespace pilnet {
namespace {

using coil::Winding;
using coil::WoundCoil;
constexpr double kPi = std::numbers::pi;

WoundCoil coil_of(const Winding& w, double turns) {
  const auto c = WoundCoil::of({{w, turns}});
  EXPECT_TRUE(c);
  return *c;
}

TEST(WoundCoil, IsNagaokaAndRosaFarBelowResonance) {
  // At 1 kHz the wire is thinner than its skin depth (2 mm): the current is
  // even round it and along it, and the resonances are far off. Rosa's
  // corrected current sheet and the tests' sum of loops both hold within 0.2 %.
  const struct {
    Winding w;
    int turns;
  } coils[] = {{{50, 1, 2}, 10},   {{50, 1, 1.2}, 40}, {{100, 1, 3}, 3},
               {{20, 0.5, 1}, 60}, {{75, 1, 5}, 12},   {{30, 1, 1.5}, 2}};
  for (const auto& c : coils) {
    const double l = coil_of(c.w, c.turns).apparent(0.001).l_uh;
    const double loops = test::loops_inductance(c.w.diameter_mm / 2e3, c.w.wire_mm / 2e3,
                                                c.w.pitch_mm * 1e-3, 0, c.turns) *
                         1e6;
    EXPECT_NEAR(l / coil::inductance_uh(c.w, c.turns), 1, 0.01) << c.turns << " turns";
    EXPECT_NEAR(l / loops, 1, 0.01) << c.turns << " turns";
  }
}

TEST(WoundCoil, GivesPartTurnsAsAPolygonOfWiresDoes) {
  // Rosa's correction has no meaning between whole turns (at 1.5 turns his
  // interpolated figure is 7 % low); the helix itself has.
  const Winding w{50, 1, 2};
  for (const double turns : {0.6, 1.5, 2.25, 3.5}) {
    const double l = coil_of(w, turns).apparent(0.001).l_uh;
    const double polygon = test::polygon_helix_inductance(25e-3, 0.5e-3, 2e-3, turns) * 1e6;
    EXPECT_NEAR(l / polygon, 1, 0.05) << turns << " turns";
  }
}

TEST(WoundCoil, ResonatesWhereKnightsCollectedMeasurementsDo) {
  // A. Pettit (KK4VB), one 3.561 m length of 1.83 mm (AWG 13) wire wound on
  // about 37 mm and stretched, each length's first self-resonance measured
  // with an impedance analyser; D. W. Knight, "Solenoid self-resonance
  // measurements by Alex Pettit, KK4VB", g3ynh.info, magnetics appendix
  // (length, l/D and SRF as given there; the turns follow from the wire's
  // length, the diameter from l/D, taken to the wire's centre). The 323.9 mm
  // coil hung on Dacron string, in air; the two shorter ones sat on a
  // polyethylene rod, whose permittivity (2.25) can only pull the measured
  // resonance down from the free coil's, by at most sqrt(2.25) were the
  // whole field in it: the model must lie above those two, within 10 %.
  const struct {
    double length_mm, l_over_d, srf_mhz;
    bool in_air;
  } measured[] = {
      {62.2, 1.678, 37.0, false}, {158.8, 4.28, 57.4, false}, {323.9, 8.73, 67.8, true}};
  for (const auto& m : measured) {
    const double d = m.length_mm / m.l_over_d;
    const double turns =
        std::sqrt(3.561 * 3.561 - m.length_mm * m.length_mm * 1e-6) / (kPi * d * 1e-3);
    const double srf = coil_of({d, 1.83, m.length_mm / turns}, turns).self_resonance_mhz();
    EXPECT_NEAR(srf / m.srf_mhz, 1, 0.1) << m.length_mm << " mm";
    if (!m.in_air) {
      EXPECT_GT(srf, m.srf_mhz) << m.length_mm << " mm";
    }
  }
}

TEST(WoundCoil, TappedMatchesTheTurnNetworkAwayFromItsPoles) {
  // Whole turns of two tank coils, tapped after whole turns, the rest
  // shorted: the apparent inductance at frequencies up to 30 MHz, away from
  // the tapped coil's poles (none within 15 %), by the tests' network of
  // rings with the filament model's crowding. Within 3 %.
  const struct {
    Winding w;
    int turns;
  } coils[] = {{{75, 2.6, 5.2}, 30}, {{50, 3, 4.5}, 18}};
  for (const auto& c : coils) {
    const WoundCoil coil = coil_of(c.w, c.turns);
    const test::FilamentFigures rings = test::filament_figures(
        {c.w.diameter_mm / 2e3, c.w.wire_mm / 2e3, c.w.pitch_mm * 1e-3, c.turns, 24});
    int compared = 0;
    for (const int used : {c.turns, c.turns * 2 / 3, c.turns / 3, 4, 2}) {
      for (const double f : {1.8, 3.6, 7.1, 14.2, 21.2, 28.5}) {
        const coil::TapPoint tap{0, static_cast<double>(used), 0};
        bool near_pole = false;
        for (const coil::Pole& p : coil.poles(f, tap))
          near_pole |= std::abs(p.f_mhz / f - 1) < 0.15;
        if (near_pole) continue;
        const double ours = used == c.turns ? coil.apparent(f).l_uh : coil.apparent(f, tap).l_uh;
        const double theirs = test::turn_network_inductance_uh(rings, used, f);
        EXPECT_NEAR(ours / theirs, 1, 0.03)
            << c.turns << " turns tapped at " << used << ", " << f << " MHz";
        ++compared;
      }
    }
    EXPECT_GT(compared, 20);
  }
}

TEST(WoundCoil, NeverReadsBelowTheWiresDcResistance) {
  // Wire from AWG 40 to tube, close wound with the turns touching to spaced,
  // from 1 kHz to where the skin effect is long developed, below each coil's
  // self-resonance. The skin-effect formula alone gave the first, 10 mH on a
  // 1 m form of AWG 40 at 1 kHz, 7.89 ohms against the wire's 572.
  const double awg40 = coil::awg_mm(40);
  const struct {
    Winding w;
    double turns;
  } coils[] = {{{1000, awg40, 2 * awg40}, 53}, {{10, 0.2, 0.4}, 30},   {{50, 1, 2}, 20},
               {{75, 2.6, 5.2}, 14},           {{150, 6.35, 12.7}, 6}, {{20, 1, 1}, 25}};
  for (const auto& c : coils) {
    const WoundCoil coil = coil_of(c.w, c.turns);
    const double srf = coil.self_resonance_mhz();
    for (const double f : {0.001, 0.01, 0.1, 1.0, 3.5, 14.0, 30.0}) {
      if (f >= 0.8 * srf) continue;
      EXPECT_GE(coil.apparent(f).r_ohm, coil.r_dc_ohm()) << c.w.wire_mm << " mm at " << f << " MHz";
    }
  }
  // Where the wire is far thinner than its skin depth, it is all there is.
  const WoundCoil thin = coil_of({1000, awg40, 2 * awg40}, 53);
  EXPECT_NEAR(thin.apparent(0.001).r_ohm / thin.r_dc_ohm(), 1, 1e-3);
}

TEST(WoundCoil, AddsItsSectionsWithoutCoupling) {
  // Two sections at right angles: far below resonance, each its own.
  const coil::Section tube{{60, 6.35, 12.7}, 4}, wire{{75, 2.6, 5.2}, 20};
  const auto both = WoundCoil::of({tube, wire});
  ASSERT_TRUE(both);
  const double f = 0.01;
  EXPECT_NEAR(both->apparent(f).l_uh / (coil_of(tube.winding, tube.turns).apparent(f).l_uh +
                                        coil_of(wire.winding, wire.turns).apparent(f).l_uh),
              1, 1e-6);
  EXPECT_NEAR(both->r_dc_ohm(),
              coil_of(tube.winding, 4).r_dc_ohm() + coil_of(wire.winding, 20).r_dc_ohm(), 1e-12);
  EXPECT_DOUBLE_EQ(both->turns(), 24);
}

TEST(WoundCoil, HasConvergedAtOneCurrentAndOneChargeATurn) {
  // The worked sheet's L1, 61.69 turns on 75 mm of 2.6 mm wire at 5.2 mm,
  // whole and tapped four turns from its hot end: cut four times finer along
  // the wire and with five harmonics round it instead of three, its poles
  // move by less than 0.2 %, and so do its inductance and resistance well
  // away from them. (Nearer, both change fast with a pole's place, and so
  // with anything that moves it: 16 % below the tapped coil's lowest pole
  // they move by 0.4 and 0.8 %, 1.5 % below it by 4 and 10 %.)
  const Winding w{75, 2.6, 5.2};
  const auto model = [&](int segments, int harmonics) {
    return coil::CoilField({{std::make_shared<coil::WindingField>(w, segments, harmonics), 61.69}});
  };
  const coil::CoilField coarse = model(1, 3), fine = model(4, 5);
  const coil::TapPoint tap{0, 4, 0};
  const auto whole_c = coil::CoilCircuit::whole(coarse), whole_f = coil::CoilCircuit::whole(fine);
  const auto tapped_c = coil::CoilCircuit::tapped(coarse, tap),
             tapped_f = coil::CoilCircuit::tapped(fine, tap);
  for (const auto& [c, f, mhz] :
       {std::tuple{&whole_c, &whole_f, 1.9}, std::tuple{&whole_c, &whole_f, 7.15},
        std::tuple{&tapped_c, &tapped_f, 14.2}, std::tuple{&tapped_c, &tapped_f, 10.1}}) {
    const auto a = c->impedance(coarse.at(mhz)), b = f->impedance(fine.at(mhz));
    EXPECT_NEAR(a.imag() / b.imag(), 1, 0.002) << mhz;
    EXPECT_NEAR(a.real() / b.real(), 1, 0.002) << mhz;
  }
  const auto poles_c = coil::poles_of(tapped_c, coarse.at(25)),
             poles_f = coil::poles_of(tapped_f, fine.at(25));
  ASSERT_GE(poles_c.size(), 3u);
  ASSERT_GE(poles_f.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(poles_c[i].f_mhz / poles_f[i].f_mhz, 1, 0.002) << i;
  EXPECT_NEAR(coil::poles_of(whole_c, coarse.at(14)).front().f_mhz /
                  coil::poles_of(whole_f, fine.at(14)).front().f_mhz,
              1, 0.002);
}

}  // namespace
}  // namespace pilnet
