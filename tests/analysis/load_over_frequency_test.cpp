// The network driving a load that changes with frequency, as a measured
// antenna does: the sweep, the harmonics and the 2:1 band each take the load
// at their own frequency, checked on the tests' own chain matrices with that
// load put in by hand; and what the load does not cover is left out.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/bandwidth.hpp"
#include "analysis/design_point.hpp"
#include "analysis/harmonics.hpp"
#include "analysis/measured_load.hpp"
#include "analysis/network_analysis.hpp"
#include "analysis/sweep.hpp"
#include "model/design_inputs.hpp"
#include "model/operating_point.hpp"
#include "tests/analysis/load_table.hpp"
#include "tests/analysis/reference_ladder.hpp"

namespace pilnet::analysis {
namespace {

// A short antenna near 3.5 MHz: resistive at 3.5, capacitive below,
// inductive above, and far from 50 ohms at its second harmonic.
const std::vector<LoadPoint> kAntenna{
    {3.0, {28, -95}}, {3.5, {50, 0}}, {4.0, {95, 110}}, {7.0, {700, 900}}, {7.5, {400, -800}}};

// The ladder of the network's values with the load z at f.
test::Ladder ladder_of(const Network& n, double f_mhz, Complex z) {
  return {f_mhz, n.c1_pf, n.l1_uh, n.c2_pf, n.l2_uh, n.qi, {z.real(), z.imag()}};
}

double swr_of(test::LongComplex z, double r) {
  const double g = static_cast<double>(
      std::abs((z - static_cast<long double>(r)) / (z + static_cast<long double>(r))));
  return (1 + g) / (1 - g);
}

const OperatingPoint kReference = operating_point({3.5L, 400, 2000, 50, 135, 60, 200});

TEST(LoadOverFrequency, EachSweptFrequencySeesTheLoadThere) {
  const MeasuredLoad load = test::load_table(kAntenna);
  const auto swept = sweep_design(kReference, 3.1, 3.9, 33, load);
  ASSERT_TRUE(std::holds_alternative<DesignSweep>(swept));
  const DesignSweep& s = std::get<DesignSweep>(swept);
  const Network n = tuneup_network_of(kReference.design);
  const double r1 = value_of(kReference.design.R1);
  ASSERT_EQ(s.rows.size(), 33u);
  for (const SweepPoint& p : s.rows) {
    SCOPED_TRACE(p.f_mhz);
    const Complex z = std::get<Complex>(load.at(p.f_mhz));
    const test::LongComplex want = test::anode_impedance(ladder_of(n, p.f_mhz, z));
    EXPECT_NEAR(std::abs(test::LongComplex(p.z.real(), p.z.imag()) - want) / std::abs(want), 0,
                1e-12);
    EXPECT_NEAR(p.swr, swr_of(want, r1), 1e-9 * p.swr);
  }
  // Not a fixed load: the SWR at 3.9 MHz is not the one R3 gives there.
  const std::vector<SweepPoint> fixed = sweep(n, 3.1, 3.9, 33, r1);
  EXPECT_GT(std::abs(s.rows.back().swr - fixed.back().swr), 0.1);
}

TEST(LoadOverFrequency, ASweepBeyondTheLoadIsRefusedAtItsFirstFrequencyOutside) {
  const MeasuredLoad load = test::load_table(kAntenna);
  for (const auto& [from, to, first_outside] :
       {std::tuple{2.9, 3.5, 2.9}, std::tuple{3.5, 7.6, 7.6}, std::tuple{8.0, 9.0, 8.0}}) {
    const auto swept = sweep_design(kReference, from, to, 7, load);
    ASSERT_TRUE(std::holds_alternative<OutsideSpan>(swept)) << from << " " << to;
    EXPECT_EQ(std::get<OutsideSpan>(swept).f_mhz, first_outside);
    EXPECT_EQ(std::get<OutsideSpan>(swept).span_mhz.max, 7.5);
  }
}

TEST(LoadOverFrequency, EachHarmonicIsAttenuatedIntoItsOwnLoadAndTheUncoveredAreLeftOut) {
  const MeasuredLoad load = test::load_table(kAntenna);
  const DesignState& s = kReference.design;
  const std::optional<NetworkAnalysis> a = analyse_network(s, network_of(s), load);
  ASSERT_TRUE(a);
  // The file reaches 7.5 MHz: the 2nd harmonic (7 MHz) only.
  ASSERT_EQ(a->harmonics.size(), 1u);
  EXPECT_EQ(a->harmonics[0].n, 2);
  EXPECT_EQ(a->harmonics_left_out, (std::vector<int>{3, 4, 5}));

  // |Vload / Vanode| and |Vload / Ianode| at the carrier into 50 ohms and at
  // 7 MHz into 700 + j900, from the chain matrices.
  const Network n = network_of(s);
  const test::Ladder carrier = ladder_of(n, 3.5, {50, 0});
  const test::Ladder second = ladder_of(n, 7.0, {700, 900});
  const auto db = [](long double x) { return 20 * std::log10(static_cast<double>(x)); };
  const long double gain_f = std::abs(test::voltage_gain(carrier));
  const long double gain_2f = std::abs(test::voltage_gain(second));
  EXPECT_NEAR(a->harmonics[0].equal_voltage_db, db(gain_f / gain_2f), 1e-9);
  const long double transfer_f = gain_f * std::abs(test::anode_impedance(carrier));
  const long double transfer_2f = gain_2f * std::abs(test::anode_impedance(second));
  EXPECT_NEAR(a->harmonics[0].equal_current_db, db(transfer_f / transfer_2f), 1e-9);
  // Into R3 the 2nd harmonic is attenuated otherwise.
  EXPECT_GT(std::abs(a->harmonics[0].equal_voltage_db -
                     analyse_network(s)->harmonics[0].equal_voltage_db),
            1);

  // A load that does not cover F gives no analysis at all.
  EXPECT_FALSE(analyse_network(s, n, test::load_table({{4.0, {50, 0}}, {5.0, {50, 0}}})));
}

TEST(LoadOverFrequency, TheBandEdgesAreWhereTheSwrIntoTheLoadThereReaches2) {
  // Near R3 over the band, drifting reactive, so that the edges move.
  const MeasuredLoad load =
      test::load_table({{3.0, {45, -20}}, {3.5, {50, 0}}, {4.0, {60, 25}}, {4.5, {80, 60}}});
  const DesignState& s = kReference.design;
  const Network n = network_of(s);
  const double f = 3.5, r1 = value_of(s.R1);
  const auto covered = [&](double at) { return load.covered(at); };
  const std::optional<BandEdges> band = bandwidth_2to1(n, f, r1, covered);
  ASSERT_TRUE(band && band->low_mhz && band->high_mhz);
  for (const double edge : {*band->low_mhz, *band->high_mhz}) {
    SCOPED_TRACE(edge);
    const Complex z = std::get<Complex>(load.at(edge));
    EXPECT_NEAR(swr_of(test::anode_impedance(ladder_of(n, edge, z)), r1), 2, 1e-9);
    for (int i = 1; i < 100; ++i) {
      const double between = f + (edge - f) * i / 100;
      const Complex zb = std::get<Complex>(load.at(between));
      EXPECT_LT(swr_of(test::anode_impedance(ladder_of(n, between, zb)), r1), 2) << between;
    }
  }
  const std::optional<BandEdges> fixed = bandwidth_2to1(n, f, r1);
  EXPECT_GT(std::abs(*band->high_mhz - *fixed->high_mhz), 1e-3);

  // A file that ends inside the band: that side has no edge, the other keeps
  // its own.
  const MeasuredLoad narrow = test::load_table({{3.0, {45, -20}}, {3.5, {50, 0}}, {3.55, {51, 2}}});
  const std::optional<BandEdges> cut =
      bandwidth_2to1(n, f, r1, [&](double at) { return narrow.covered(at); });
  ASSERT_TRUE(cut);
  EXPECT_FALSE(cut->high_mhz);
  ASSERT_TRUE(cut->low_mhz);
  EXPECT_NEAR(*cut->low_mhz, *band->low_mhz, 1e-9);
}

}  // namespace
}  // namespace pilnet::analysis
