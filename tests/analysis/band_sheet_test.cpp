// The band sheet: designs at each band centre, R3 matched at the edges: the
// build sheet without the SWR circle and without variables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "analysis/build_sheet.hpp"
#include "model/design_inputs.hpp"
#include "tests/analysis/reference_ladder.hpp"

namespace pilnet::analysis {
namespace {

constexpr DesignInputs kReference{3.5L, 400, 2000, 50, 135, 60, 200};

double wide(Real r) {
  return static_cast<double>(static_cast<long double>(r));
}

BuildSheet band_sheet(const DesignInputs& six, std::span<const Band> bands, double cout_pf) {
  return build_sheet(six, bands, band_sheet_options(cout_pf));
}

bool has(const BuildBand& b, BandFlag f) {
  return std::find(b.flags.begin(), b.flags.end(), f) != b.flags.end();
}

TEST(Bands, AreFoundByTheirMetreNames) {
  ASSERT_EQ(all_bands().size(), 10u);
  const Band* b = band_named("60");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->from_mhz, 5.3515);
  EXPECT_EQ(b->to_mhz, 5.3665);
  EXPECT_EQ(band_named("11"), nullptr);
  EXPECT_EQ(band_named(""), nullptr);
  EXPECT_EQ(band_named("80m"), nullptr);
  for (std::size_t i = 1; i < all_bands().size(); ++i) {
    EXPECT_LT(all_bands()[i - 1].to_mhz, all_bands()[i].from_mhz) << "lowest first, apart";
  }
}

// At fixed THETA and BETA no reactance depends on the frequency, so each
// band's coils and theoretical capacitors are the 3.5 MHz design's times
// 3.5 / centre (to the rounding of the 40-bit store).
TEST(BandSheet, CoilsAndTheoreticalCapacitorsScaleAsOneOverTheCentre) {
  const DesignState at_35 = design_from(kReference, nullptr);
  const BuildSheet sheet = band_sheet(kReference, all_bands(), 0);
  ASSERT_EQ(sheet.bands.size(), 10u);
  for (const BuildBand& row : sheet.bands) {
    SCOPED_TRACE(row.band.name);
    EXPECT_DOUBLE_EQ(row.centre_mhz, (row.band.from_mhz + row.band.to_mhz) / 2);
    const double scale = 3.5 / row.centre_mhz;
    EXPECT_NEAR(row.network.l1_uh / (wide(at_35.L1) * scale), 1, 1e-10);
    EXPECT_NEAR(row.network.l2_uh / (wide(at_35.L2) * scale), 1, 1e-10);
    EXPECT_NEAR(wide(row.at.design.C1) / (wide(at_35.C1) * scale), 1, 1e-10);
    EXPECT_NEAR(wide(row.at.design.C2) / (wide(at_35.C2) * scale), 1, 1e-10);
  }
}

// Every edge's pair presents R1 + j0 with the band's coils at the edge's
// frequency; the tune capacitor is C1 less cout, and none where C1 must be
// below cout: that edge is unmatched, its pair still given, and its band
// flagged and left out of the spans. R3 is the only load: no circle, no
// padder, THETA as given.
TEST(BandSheet, EdgesMatchTheDesignLoadAndSpanTheSheet) {
  const double cout = 12.5;
  const BuildSheet sheet = band_sheet(kReference, all_bands(), cout);
  EXPECT_EQ(sheet.options.cout_pf, cout);
  double tune_min = INFINITY, tune_max = -INFINITY, c2_min = INFINITY, c2_max = 0;
  std::vector<std::string_view> left_out;
  for (const BuildBand& row : sheet.bands) {
    SCOPED_TRACE(row.band.name);
    const double f[] = {row.band.from_mhz, row.centre_mhz, row.band.to_mhz};
    bool below = false;
    EXPECT_FALSE(row.theta_raised || row.tune_padder || row.load_padder);
    for (const Edge e : {kLow, kCentre, kHigh}) {
      const BuildEdge& edge = row.edges[e];
      EXPECT_EQ(edge.f_mhz, f[e]);
      EXPECT_TRUE(edge.circle.empty());
      ASSERT_TRUE(edge.r3.match);
      const Match m = *edge.r3.match;
      const test::LongComplex zin = test::anode_impedance(
          {f[e], m.c1_pf, row.network.l1_uh, m.c2_pf, row.network.l2_uh, 200, {50, 0}});
      EXPECT_LT(test::off_resistance(zin, 5000), 1e-9L) << "edge " << e;
      if (m.c1_pf < cout) {
        below = true;
        EXPECT_EQ(edge.r3.fit, LoadFit::BelowCout);
        EXPECT_FALSE(edge.r3.tune_pf || edge.r3.stress);
        continue;
      }
      ASSERT_TRUE(edge.r3.tune_pf);
      EXPECT_DOUBLE_EQ(*edge.r3.tune_pf, m.c1_pf - cout);
    }
    EXPECT_EQ(row.unmatched, std::count_if(row.edges.begin(), row.edges.end(), [](const auto& e) {
                return e.r3.fit != LoadFit::Matched;
              }));
    EXPECT_EQ(has(row, BandFlag::C1BelowCout), below);
    EXPECT_FALSE(has(row, BandFlag::NoMatchAtEdge));
    EXPECT_EQ(row.left_out, below ? std::vector{BandFlag::C1BelowCout} : std::vector<BandFlag>{});
    if (below) {
      left_out.push_back(row.band.name);
    } else {
      for (const BuildEdge& edge : row.edges) {
        tune_min = std::min(tune_min, edge.r3.match->c1_pf - cout);
        tune_max = std::max(tune_max, edge.r3.match->c1_pf - cout);
        c2_min = std::min(c2_min, edge.r3.match->c2_pf);
        c2_max = std::max(c2_max, edge.r3.match->c2_pf);
      }
    }
    // The tuning moves as the frequency does: more C at the lower edge.
    ASSERT_TRUE(row.edges[kLow].r3.match && row.edges[kHigh].r3.match);
    EXPECT_GT(row.edges[kLow].r3.match->c1_pf, row.edges[kHigh].r3.match->c1_pf);
  }
  // Worked out by hand (Newton's method in Python on the same ladder): the
  // 10 m coils, L1 3.9008506 uH and L2 0.47775468 uH, match 50 ohms to 5000
  // at 29.7 MHz with C1 8.40098972983 pF and C2 79.3307274089 pF.
  const BuildLoad& ten = sheet.bands.back().edges[kHigh].r3;
  ASSERT_TRUE(ten.match);
  EXPECT_NEAR(ten.match->c1_pf, 8.40098972983, 1e-9);
  EXPECT_NEAR(ten.match->c2_pf, 79.3307274089, 1e-8);
  // 15 m needs less than 12.5 pF at its upper edge, 12 and 10 m at every edge.
  EXPECT_EQ(left_out, (std::vector<std::string_view>{"15", "12", "10"}));
  ASSERT_EQ(sheet.parts.left_out.size(), 3u);
  EXPECT_EQ(sheet.parts.left_out[0].band.name, "15");
  EXPECT_EQ(sheet.parts.bands.size(), 7u);
  ASSERT_TRUE(sheet.parts.tune && sheet.parts.load);
  EXPECT_DOUBLE_EQ(sheet.parts.tune->pf.min, tune_min);
  EXPECT_DOUBLE_EQ(sheet.parts.tune->pf.max, tune_max);
  EXPECT_GT(sheet.parts.tune->pf.min, 0);
  EXPECT_EQ(sheet.parts.load->pf.min, c2_min);
  EXPECT_EQ(sheet.parts.load->pf.max, c2_max);
}

// A C1 equal to cout leaves no tune capacitor at all: flagged too.
TEST(BandSheet, ATuneCapacitorOfZeroIsFlagged) {
  const Band& ten = *band_named("10");
  const BuildSheet sheet = band_sheet(kReference, {&ten, 1}, 0);
  const std::optional<Match>& high = sheet.bands[0].edges[kHigh].r3.match;
  ASSERT_TRUE(high);
  EXPECT_FALSE(has(sheet.bands[0], BandFlag::C1BelowCout));
  const double least = high->c1_pf;  // C1 falls with frequency
  const BuildSheet exact = band_sheet(kReference, {&ten, 1}, least);
  EXPECT_EQ(exact.bands[0].edges[kHigh].r3.tune_pf, 0.0);
  EXPECT_TRUE(has(exact.bands[0], BandFlag::C1BelowCout));
}

// The stresses at each edge are those of the network matched there: the anode
// sees R1, so C1's peak voltage is sqrt(2 Pin R1), and the load takes P.
TEST(BandSheet, EdgeStressesAreOfTheMatchedNetworkAtFullPower) {
  const BuildSheet sheet = band_sheet(kReference, all_bands(), 0);
  for (const BuildBand& row : sheet.bands) {
    SCOPED_TRACE(row.band.name);
    for (const BuildEdge& edge : row.edges) {
      ASSERT_TRUE(edge.r3.stress);
      const Stresses& s = *edge.r3.stress;
      EXPECT_NEAR(s.c1.v_peak, std::sqrt(2 * s.input_power_w * 5000), 1e-9 * s.c1.v_peak);
      EXPECT_NEAR(s.load_i_rms, std::sqrt(400.0 / 50), 1e-9);
      EXPECT_GT(s.input_power_w, 400);
    }
  }
}

// High Pi-section Q with lossy coils: 160 m and 80 m cannot be matched at
// their lower edge. The edge is null, flagged, and the band left out of the
// parts.
TEST(BandSheet, AnEdgeWithoutMatchIsFlaggedAndLeftOutOfTheSpans) {
  const DesignInputs lossy{3.5L, 400, 2000, 50, 165, 10, 40};
  const BuildSheet sheet = band_sheet(lossy, all_bands().first(2), 0);
  ASSERT_EQ(sheet.bands.size(), 2u);
  for (const BuildBand& row : sheet.bands) {
    SCOPED_TRACE(row.band.name);
    const BuildLoad& low = row.edges[kLow].r3;
    EXPECT_EQ(low.fit, LoadFit::NoMatch);
    EXPECT_FALSE(low.match || low.tune_pf || low.stress);
    ASSERT_TRUE(row.edges[kCentre].r3.match && row.edges[kHigh].r3.match);
    EXPECT_TRUE(has(row, BandFlag::NoMatchAtEdge));
    EXPECT_FALSE(has(row, BandFlag::C1BelowCout));
    EXPECT_TRUE(row.edges[kCentre].r3.stress);
  }
  ASSERT_EQ(sheet.parts.left_out.size(), 2u);
  for (const LeftOut& l : sheet.parts.left_out) {
    EXPECT_EQ(l.why, std::vector<BandFlag>{BandFlag::NoMatchAtEdge});
  }
  EXPECT_FALSE(sheet.parts.load);
}

// The six inputs are limited once for the whole sheet, not once per band.
TEST(BandSheet, LimitChangesAreReportedOnce) {
  const BuildSheet sheet = band_sheet({0, 400, 2000, 50, 200, 60, 10}, all_bands(), 0);
  const std::vector<LimitChange>& changes = sheet.at.limits;
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].input, kInputTHETA);
  EXPECT_EQ(changes[1].input, kInputQI);
  for (const BuildBand& row : sheet.bands) EXPECT_EQ(wide(row.at.design.QI), 40);
}

}  // namespace
}  // namespace pilnet::analysis
