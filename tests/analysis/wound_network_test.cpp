// The network built with wound coils against the tests' own ladder, each
// wound coil's resistance at every frequency its apparent resistance from the
// coil layer at that frequency: at F, at the harmonics and at the 2:1 band's
// edges.
#include "analysis/wound_network.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

#include "analysis/design_point.hpp"
#include "analysis/network_analysis.hpp"
#include "model/design_inputs.hpp"
#include "tests/analysis/reference_ladder.hpp"

namespace pilnet::analysis {
namespace {

struct Case {
  const char* what;
  DesignInputs in;
  std::optional<coil::Winding> l1, l2;  // none keeps X/QI
};

const Case kCases[] = {
    {"reference, both wound",
     {3.5L, 400, 2000, 50, 135, 60, 200},
     coil::Winding{75, 2.6, 5.2},
     coil::Winding{60, 1.628, 3.256}},
    {"low anode load, L1 wound",
     {14.2L, 1000, 100, 50, 120, 30, 100},
     coil::Winding{50, 2, 4},
     std::nullopt},
    {"loss in L1 above the power, L2 wound",
     {3.5L, 400, 2000, 50, 175, 60, 40},
     std::nullopt,
     coil::Winding{30, 1, 3}},
};

struct Wound {
  DesignState s;
  WoundCoils coils;
  NetworkAnalysis a;
};

// Each case's design wound; fails the calling test where a coil cannot be
// wound or the network cannot be analysed.
std::optional<Wound> wound(const Case& c) {
  const DesignState s = design_from(c.in, nullptr);
  WoundCoils coils;
  for (const auto& [asked, which, into] : {std::tuple{&c.l1, DesignCoil::L1, &coils.l1},
                                           std::tuple{&c.l2, DesignCoil::L2, &coils.l2}}) {
    if (!*asked) continue;
    const coil::Solved<DesignWinding> r = wind_design_coil(s, which, **asked);
    EXPECT_TRUE(r) << "coil " << static_cast<int>(which);
    if (!r) return std::nullopt;
    into->emplace(*r);
  }
  const auto a = analyse_wound(s, coils);
  EXPECT_TRUE(a);
  if (!a) return std::nullopt;
  return Wound{s, coils, *a};
}

// The tests' ladder of the design at f, a wound coil's resistance the coil
// layer's own at f, a coil not wound X/QI.
test::Ladder ladder_at(const Wound& w, double f) {
  const DesignState& s = w.s;
  test::Ladder l{f,
                 value_of(s.C1),
                 value_of(s.L1),
                 value_of(s.C2),
                 value_of(s.L2),
                 value_of(s.QI),
                 value_of(s.R3)};
  auto r = [f](const std::optional<DesignWinding>& c) -> std::optional<long double> {
    if (!c) return std::nullopt;
    return c->coil.coil.apparent(f).r_ohm;
  };
  l.r_l1 = r(w.coils.l1);
  l.r_l2 = r(w.coils.l2);
  return l;
}

TEST(WoundNetwork, EachCoilIsWoundForItsOwnInductanceAtF) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::optional<Wound> wound_case = wound(c);
    ASSERT_TRUE(wound_case);
    const Wound& w = *wound_case;
    for (const auto& [coil, l] : {std::pair{w.coils.l1, w.s.L1}, std::pair{w.coils.l2, w.s.L2}}) {
      if (!coil) continue;
      EXPECT_EQ(coil->coil.l_uh, value_of(l));
      EXPECT_EQ(coil->coil.f_mhz, value_of(w.s.F));
      EXPECT_NEAR(coil->coil.figures.l_apparent_uh / value_of(l), 1, 1e-9);
    }
  }
}

TEST(WoundNetwork, MatchesTheLadderWithEachWindingsResistanceAtFAndTheHarmonics) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::optional<Wound> wound_case = wound(c);
    ASSERT_TRUE(wound_case);
    const Wound& w = *wound_case;
    const double f = value_of(w.s.F);
    const test::Ladder at_f = ladder_at(w, f);
    const test::LongComplex z = test::anode_impedance(at_f);
    EXPECT_NEAR(std::abs(Complex(w.a.zin) - Complex(z)) / std::abs(z), 0, 1e-9);
    EXPECT_NEAR(w.a.efficiency / test::efficiency(at_f), 1, 1e-9);
    ASSERT_EQ(w.a.harmonics.size(), 4u);
    for (const HarmonicAttenuation& h : w.a.harmonics) {
      SCOPED_TRACE(h.n);
      const long double carrier = std::abs(test::voltage_gain(at_f));
      const long double harmonic = std::abs(test::voltage_gain(ladder_at(w, h.n * f)));
      EXPECT_NEAR(h.equal_voltage_db, static_cast<double>(20 * std::log10(carrier / harmonic)),
                  1e-9);
    }
  }
}

TEST(WoundNetwork, ItsBandEdgesHaveAnSwrOf2OnTheLadder) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::optional<Wound> wound_case = wound(c);
    ASSERT_TRUE(wound_case);
    const Wound& w = *wound_case;
    // The last design's SWR at F is already above 2.
    if (&c == &kCases[2]) {
      EXPECT_FALSE(w.a.bandwidth_2to1);
      continue;
    }
    ASSERT_TRUE(w.a.bandwidth_2to1);
    const long double r1 = value_of(w.s.R1);
    for (const std::optional<double>& edge :
         {w.a.bandwidth_2to1->low_mhz, w.a.bandwidth_2to1->high_mhz}) {
      ASSERT_TRUE(edge);
      const test::LongComplex z = test::anode_impedance(ladder_at(w, *edge));
      EXPECT_NEAR(static_cast<double>(std::abs((z - r1) / (z + r1))), 1.0 / 3, 1e-9) << *edge;
    }
  }
}

// With no coil wound both coils keep X/QI: the network is the tests' ladder
// of the design with QI, and each coil loses its kvar over QI.
TEST(WoundNetwork, WithNoCoilWoundBothCoilsKeepXOverQi) {
  const DesignState s = design_from({3.5L, 400, 2000, 50, 135, 60, 200}, nullptr);
  const auto none = analyse_network(s, wound_network_of(s, {}));
  ASSERT_TRUE(none);
  const test::Ladder at_f{value_of(s.F),  value_of(s.C1), value_of(s.L1), value_of(s.C2),
                          value_of(s.L2), value_of(s.QI), value_of(s.R3)};
  const test::LongComplex z = test::anode_impedance(at_f);
  EXPECT_NEAR(std::abs(Complex(none->zin) - Complex(z)) / std::abs(z), 0, 1e-9);
  EXPECT_NEAR(none->efficiency / test::efficiency(at_f), 1, 1e-9);
  for (const PartStress& coil : {none->power.l1, none->power.l2}) {
    EXPECT_NEAR(coil.loss_w, coil.kvar * 1000 / 200, 1e-9 * coil.loss_w);
  }
}

TEST(WoundNetwork, ACoilTheDesignLacksCannotBeWound) {
  // V so large that R1 cannot be held: no components at all.
  const DesignState s = design_from({35, 0.1L, 1e19L, 1, 135, 60, 200}, nullptr);
  const auto c = wind_design_coil(s, DesignCoil::L1, {75, 2.6, 5.2});
  ASSERT_FALSE(c);
  EXPECT_EQ(c.fault(), coil::Fault::NotPositive);
  EXPECT_FALSE(analyse_network(s, wound_network_of(s, {})));
}

}  // namespace
}  // namespace pilnet::analysis
