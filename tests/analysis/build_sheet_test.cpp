// The build sheet: every pair it matches, every worst figure and every
// harmonic level checked against the tests' own ladder.
#include "analysis/build_sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

#include "analysis/theta_for_tune.hpp"
#include "tests/analysis/ladder_by_hand.hpp"
#include "tests/analysis/reference_ladder.hpp"
#include "tests/coil/tap_reckoning.hpp"

namespace pilnet::analysis {
namespace {

constexpr DesignInputs kReference{0, 400, 2000, 50, 135, 60, 200};

double wide(Real r) {
  return static_cast<double>(static_cast<long double>(r));
}

// The worked example: cout 12 pF, a 10-250 pF tune and a 50-1500 pF load
// capacitor, the SWR 2 circle at 36 phases.
BuildOptions worked_example() {
  BuildOptions o;
  o.cout_pf = 12;
  o.tune_pf = Span{10, 250};
  o.load_pf = Span{50, 1500};
  return o;
}

// The worked example with both coils wound: L1 on a 75 mm form of 2.6 mm
// wire spaced a diameter, L2 on 50 mm of 3 mm wire at 1.5 diameters.
BuildOptions wound_example() {
  BuildOptions o = worked_example();
  o.l1_coil = coil::Winding{75, 2.6, 5.2};
  o.l2_coil = coil::Winding{50, 3, 4.5};
  return o;
}

struct Case {
  const char* what;
  DesignInputs six;
  BuildOptions options;
  std::vector<std::string_view> r3_unmatched;  // the bands flagged for it
  bool some_unmatched;                         // of all the loads
};

std::vector<Case> cases() {
  BuildOptions swr3 = worked_example();
  swr3.swr = 3;
  swr3.steps = 24;
  swr3.margin = 2.5;
  return {
      {"worked example", kReference, worked_example(), {}, false},
      // Coils of less loss than QI's leave the match no margin for a few
      // loads of the circle at the upper edge of 160, 80 and 40 m.
      {"worked example, both coils wound", kReference, wound_example(), {}, true},
      {"SWR 3: some loads unmatched", kReference, swr3, {}, true},
      {"lossy coils: R3 unmatched at the low edge of 160 and 80 m",
       {0, 400, 2000, 50, 165, 10, 40},
       swr3,
       {"160", "80"},
       true},
  };
}

// A matched load of a band: the pair, the load, the frequency.
struct Matched {
  Match m;
  Complex z;
  double f_mhz;
};

// A band's coils' resistances at f where they are wound: each tap's by the
// tests' reckoning of its shorted turns, from each section's own resistance
// at f; none for a coil that keeps X/QI.
struct Resistances {
  std::optional<double> l1, l2;
};

Resistances tap_resistances(const BuildSheet& sheet, const BuildBand& b, double f) {
  const auto one = [&](const std::optional<coil::Winding>& w, const std::optional<TappedCoil>& c,
                       const std::optional<BandTap>& t) -> std::optional<double> {
    if (!w) return std::nullopt;
    EXPECT_TRUE(c && c->whole && t);
    if (!c || !c->whole || !t) return std::nullopt;
    return test::tap_resistance(*w, c->whole->turns.turns, t->tap.turns, f);
  };
  return {one(sheet.options.l1_coil, sheet.coils.l1, b.l1_tap),
          one(sheet.options.l2_coil, sheet.coils.l2, b.l2_tap)};
}

// Every matched load of the band, each first checked to present R1 + j0
// through the tests' ladder with this band's coils; the unmatched counted.
std::vector<Matched> matched_loads(const BuildSheet& sheet, const BuildBand& b, int* unmatched) {
  const BuildOptions& o = sheet.options;
  std::vector<Matched> all;
  const double r1 = wide(b.at.design.R1), r3 = wide(b.at.design.R3), qi = wide(b.at.design.QI);
  const auto take = [&](const std::optional<Match>& m, Complex z, double f) {
    if (!m) {
      ++*unmatched;
      return;
    }
    test::Ladder ladder{
        f, m->c1_pf, b.network.l1_uh, m->c2_pf, b.network.l2_uh, qi, {z.real(), z.imag()}};
    const Resistances r = tap_resistances(sheet, b, f);
    ladder.r_l1 = r.l1;
    ladder.r_l2 = r.l2;
    const test::LongComplex zin = test::anode_impedance(ladder);
    EXPECT_LT(test::off_resistance(zin, r1), 1e-9L) << "at " << f << " MHz, load " << z;
    all.push_back({*m, z, f});
  };
  const double f[] = {b.band.from_mhz, b.centre_mhz, b.band.to_mhz};
  for (const Edge e : kEdges) {
    const BuildEdge& edge = b.edges[e];
    EXPECT_EQ(edge.f_mhz, f[e]);
    take(edge.r3.match, r3, edge.f_mhz);
    EXPECT_EQ(edge.r3.tune_pf.has_value(), edge.r3.match.has_value());
    if (edge.r3.match && edge.r3.tune_pf) {
      EXPECT_EQ(*edge.r3.tune_pf, edge.r3.match->c1_pf - o.cout_pf);
    }
    EXPECT_EQ(edge.circle.loads.size(), static_cast<std::size_t>(o.steps));
    for (const RangeLoad& load : edge.circle.loads) {
      const Complex gamma = (load.z - r3) / (load.z + r3);
      EXPECT_NEAR(std::abs(gamma), (o.swr - 1) / (o.swr + 1), 1e-12);
      take(load.match, load.z, edge.f_mhz);
    }
  }
  return all;
}

TEST(BuildSheet, EveryMatchedPairPresentsR1AndTheSpansAreTheirs) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    const BuildSheet sheet = build_sheet(c.six, all_bands(), c.options);
    ASSERT_EQ(sheet.bands.size(), 10u);
    int all_unmatched = 0;
    for (const BuildBand& b : sheet.bands) {
      SCOPED_TRACE(b.band.name);
      int unmatched = 0;
      const std::vector<Matched> loads = matched_loads(sheet, b, &unmatched);
      all_unmatched += unmatched;
      EXPECT_EQ(b.unmatched, unmatched);
      const bool r3_unmatched = std::find(c.r3_unmatched.begin(), c.r3_unmatched.end(),
                                          b.band.name) != c.r3_unmatched.end();
      EXPECT_EQ(!b.edges[kLow].r3.match, r3_unmatched);
      EXPECT_EQ(std::count(b.flags.begin(), b.flags.end(), BandFlag::NoMatchAtEdge), r3_unmatched);
      ASSERT_EQ(b.c1_pf.has_value(), !loads.empty());
      if (loads.empty()) continue;
      const auto [c1_lo, c1_hi] = std::minmax_element(
          loads.begin(), loads.end(), [](auto& x, auto& y) { return x.m.c1_pf < y.m.c1_pf; });
      const auto [c2_lo, c2_hi] = std::minmax_element(
          loads.begin(), loads.end(), [](auto& x, auto& y) { return x.m.c2_pf < y.m.c2_pf; });
      EXPECT_EQ(b.c1_pf->min, c1_lo->m.c1_pf);
      EXPECT_EQ(b.c1_pf->max, c1_hi->m.c1_pf);
      EXPECT_EQ(b.tune_pf->min, c1_lo->m.c1_pf - c.options.cout_pf);
      EXPECT_EQ(b.tune_pf->max, c1_hi->m.c1_pf - c.options.cout_pf);
      EXPECT_EQ(b.c2_pf->min, c2_lo->m.c2_pf);
      EXPECT_EQ(b.c2_pf->max, c2_hi->m.c2_pf);
    }
    EXPECT_EQ(all_unmatched > 0, c.some_unmatched);
  }
}

// The stresses of one matched load by the ladder worked back from the load.
Stresses by_hand(const BuildSheet& sheet, const BuildBand& b, const Matched& l) {
  Network n = b.network;
  n.c1_pf = l.m.c1_pf;
  n.c2_pf = l.m.c2_pf;
  n.load = l.z;
  const Resistances r = tap_resistances(sheet, b, l.f_mhz);
  n.r_l1 = r.l1;
  n.r_l2 = r.l2;
  const Expected e = work_back(n, l.f_mhz, wide(b.at.design.P));
  const double k = e.k, k2 = k * k, rms = k / std::numbers::sqrt2;
  Stresses s;
  s.anode_v_peak = k * std::abs(e.v_a);
  s.c1 = {k * std::abs(e.v_a), rms * std::abs(e.i_c1), k2 * std::norm(e.v_a) / (2 * e.xc1) / 1000};
  s.l1 = {k * std::abs(e.v_a - e.v_j), rms * std::abs(e.i_l1),
          k2 * std::norm(e.i_l1) * e.z_l1.imag() / 2000,
          k2 * std::norm(e.i_l1) * e.z_l1.real() / 2};
  s.c2 = {k * std::abs(e.v_j), rms * std::abs(e.i_c2), k2 * std::norm(e.v_j) / (2 * e.xc2) / 1000};
  s.l2 = {k * std::abs(e.v_j - e.v_out), rms * std::abs(e.i_load),
          k2 * std::norm(e.i_load) * e.z_l2.imag() / 2000,
          k2 * std::norm(e.i_load) * e.z_l2.real() / 2};
  return s;
}

// One figure of the stresses, to be read or raised.
struct Figure {
  const char* name;
  double& (*of)(Stresses&);
};

const Figure kFigures[] = {
    {"anode V", [](Stresses& s) -> double& { return s.anode_v_peak; }},
    {"C1 V", [](Stresses& s) -> double& { return s.c1.v_peak; }},
    {"C1 A", [](Stresses& s) -> double& { return s.c1.i_rms; }},
    {"C1 kvar", [](Stresses& s) -> double& { return s.c1.kvar; }},
    {"L1 V", [](Stresses& s) -> double& { return s.l1.v_peak; }},
    {"L1 A", [](Stresses& s) -> double& { return s.l1.i_rms; }},
    {"L1 kvar", [](Stresses& s) -> double& { return s.l1.kvar; }},
    {"L1 W", [](Stresses& s) -> double& { return s.l1.loss_w; }},
    {"C2 V", [](Stresses& s) -> double& { return s.c2.v_peak; }},
    {"C2 A", [](Stresses& s) -> double& { return s.c2.i_rms; }},
    {"C2 kvar", [](Stresses& s) -> double& { return s.c2.kvar; }},
    {"L2 V", [](Stresses& s) -> double& { return s.l2.v_peak; }},
    {"L2 A", [](Stresses& s) -> double& { return s.l2.i_rms; }},
    {"L2 kvar", [](Stresses& s) -> double& { return s.l2.kvar; }},
    {"L2 W", [](Stresses& s) -> double& { return s.l2.loss_w; }},
};

void raise_to(Stresses& greatest, Stresses s) {
  for (const Figure& f : kFigures) f.of(greatest) = std::max(f.of(greatest), f.of(s));
}

void expect_figures(Stresses got, Stresses want) {
  for (const Figure& f : kFigures) {
    EXPECT_NEAR(f.of(got), f.of(want), 1e-9 * f.of(want)) << f.name;
  }
}

// Each worst figure of a band is the greatest over its matched loads by the
// ladder, and the anode's swing is flagged where it passes V; the parts take
// the greatest over the bands, rated by the margin, the spans of all, and the
// largest of the coils.
TEST(BuildSheet, WorstStressesAndPartsAreTheGreatestOverTheLoadsByTheLadder) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    const BuildSheet sheet = build_sheet(c.six, all_bands(), c.options);
    Stresses over_bands;
    std::optional<Span> tune, c2;
    double l1_uh = 0, l2_uh = 0;
    for (const BuildBand& b : sheet.bands) {
      SCOPED_TRACE(b.band.name);
      int unmatched = 0;
      Stresses greatest;
      for (const Matched& l : matched_loads(sheet, b, &unmatched)) {
        raise_to(greatest, by_hand(sheet, b, l));
      }
      ASSERT_TRUE(b.worst);
      expect_figures(*b.worst, greatest);
      raise_to(over_bands, greatest);
      const bool above = greatest.anode_v_peak > 2000;
      EXPECT_EQ(std::count(b.flags.begin(), b.flags.end(), BandFlag::AnodeSwingAboveV), above);
      tune = tune ? Span{std::min(tune->min, b.tune_pf->min), std::max(tune->max, b.tune_pf->max)}
                  : *b.tune_pf;
      c2 = c2 ? Span{std::min(c2->min, b.c2_pf->min), std::max(c2->max, b.c2_pf->max)} : *b.c2_pf;
      l1_uh = std::max(l1_uh, b.network.l1_uh);
      l2_uh = std::max(l2_uh, b.network.l2_uh);
    }
    const PartsToBuy& p = sheet.parts;
    ASSERT_TRUE(p.tune && p.load && p.l1 && p.l2);
    const double margin = c.options.margin;
    EXPECT_EQ(p.tune->pf.min, tune->min);
    EXPECT_EQ(p.tune->pf.max, tune->max);
    EXPECT_EQ(p.load->pf.min, c2->min);
    EXPECT_EQ(p.load->pf.max, c2->max);
    EXPECT_EQ(p.l1->uh_max, l1_uh);
    EXPECT_EQ(p.l2->uh_max, l2_uh);
    const struct {
      const char* what;
      double got, want;
    } rows[] = {
        {"tune V", p.tune->v_peak, over_bands.c1.v_peak},
        {"tune A", p.tune->i_rms, over_bands.c1.i_rms},
        {"tune rated V", p.tune->rate_v, margin * over_bands.c1.v_peak},
        {"tune rated A", p.tune->rate_a, margin * over_bands.c1.i_rms},
        {"load V", p.load->v_peak, over_bands.c2.v_peak},
        {"load A", p.load->i_rms, over_bands.c2.i_rms},
        {"load rated V", p.load->rate_v, margin * over_bands.c2.v_peak},
        {"load rated A", p.load->rate_a, margin * over_bands.c2.i_rms},
        {"L1 V", p.l1->v_peak, over_bands.l1.v_peak},
        {"L1 A", p.l1->i_rms, over_bands.l1.i_rms},
        {"L1 rated A", p.l1->rate_a, margin * over_bands.l1.i_rms},
        {"L2 V", p.l2->v_peak, over_bands.l2.v_peak},
        {"L2 A", p.l2->i_rms, over_bands.l2.i_rms},
        {"L2 rated A", p.l2->rate_a, margin * over_bands.l2.i_rms},
    };
    for (const auto& r : rows) EXPECT_NEAR(r.got, r.want, 1e-9 * r.want) << r.what;
  }
}

bool has(const BuildBand& b, BandFlag f) {
  return std::find(b.flags.begin(), b.flags.end(), f) != b.flags.end();
}

// The network retuned to R3 at the centre, driven by 210-degree pulses: the
// pulses' levels less the attenuation for the same anode current, which the
// ladder gives as the transfer impedance Vload / Ianode at f over that at n f;
// wound coils with each tap's resistance at each harmonic.
TEST(BuildSheet, HarmonicsAreThePulsesLessTheNetworksAttenuation) {
  const double source_db[] = {-10.8, -22.5, -29.2, -28.7};  // n = 2 ... 5, at 210 degrees
  const struct {
    double limit;
    BuildOptions o;
    int flagged;
  } cases[] = {{43, worked_example(), 0}, {60, worked_example(), 9}, {60, wound_example(), 8}};
  for (const auto& c : cases) {
    const double limit = c.limit;
    SCOPED_TRACE(limit);
    BuildOptions o = c.o;
    o.conduction_deg = 210;
    o.limit_dbc = limit;
    const BuildSheet sheet = build_sheet(kReference, all_bands(), o);
    int flagged = 0;
    for (const BuildBand& b : sheet.bands) {
      SCOPED_TRACE(b.band.name);
      ASSERT_TRUE(b.harmonics && b.edges[kCentre].r3.match);
      Network n = b.network;
      n.c1_pf = b.edges[kCentre].r3.match->c1_pf;
      n.c2_pf = b.edges[kCentre].r3.match->c2_pf;
      const auto transfer = [&](double f) {
        const Resistances r = tap_resistances(sheet, b, f);
        n.r_l1 = r.l1;
        n.r_l2 = r.l2;
        const Expected e = work_back(n, f);
        return std::abs(e.v_out / e.i_a);
      };
      ASSERT_EQ(b.harmonics->size(), 4u);
      bool above = false;
      for (int k = 2; k <= 5; ++k) {
        const HarmonicLevel& h = (*b.harmonics)[static_cast<std::size_t>(k - 2)];
        EXPECT_EQ(h.n, k);
        ASSERT_TRUE(h.source_db && h.dbc);
        EXPECT_NEAR(*h.source_db, source_db[k - 2], 0.05);
        const double attenuation =
            20 * std::log10(transfer(b.centre_mhz) / transfer(k * b.centre_mhz));
        EXPECT_NEAR(h.attenuation_db, attenuation, 1e-9);
        EXPECT_NEAR(*h.dbc, *h.source_db - attenuation, 1e-9);
        above = above || *h.dbc > -limit;
      }
      EXPECT_EQ(has(b, BandFlag::HarmonicAboveLimit), above);
      flagged += above;
    }
    // The second harmonic lies between 54 and 62 dB down on every band;
    // with the wound coils, of less loss, one band lies more than 60 down.
    EXPECT_EQ(flagged, c.flagged);
  }
}

// A sine wave of anode current has no harmonics to report or to flag; without
// a conduction angle there is no table.
TEST(BuildSheet, ClassAHasNoHarmonicLevelsAndNoAngleNoTable) {
  BuildOptions o;
  o.conduction_deg = 360;
  o.limit_dbc = 200;
  const BuildSheet a = build_sheet(kReference, all_bands().first(1), o);
  ASSERT_TRUE(a.bands[0].harmonics);
  for (const HarmonicLevel& h : *a.bands[0].harmonics) EXPECT_FALSE(h.dbc) << h.n;
  EXPECT_FALSE(has(a.bands[0], BandFlag::HarmonicAboveLimit));
  EXPECT_FALSE(build_sheet(kReference, all_bands().first(1), {}).bands[0].harmonics);
}

// Each band is designed at the THETA the tune capacitor's minimum calls for,
// and its loaded Q is R1 / XC1 of that design's C1 at the centre; without a
// tune range nothing is raised, and the 10 m band's C1 falls below cout.
TEST(BuildSheet, BandsAreDesignedAtTheThetaTheTuneCapacitorNeeds) {
  const BuildSheet sheet = build_sheet(kReference, all_bands(), worked_example());
  for (const BuildBand& b : sheet.bands) {
    SCOPED_TRACE(b.band.name);
    const TunedBand t = design_band_for_tune(kReference, b.band, 12, 10);
    EXPECT_EQ(b.theta_raised, t.raised);
    EXPECT_EQ(b.theta_deg, wide(t.chosen.at.design.THETA));
    EXPECT_EQ(b.network.l1_uh, t.chosen.network.l1_uh);
    EXPECT_EQ(wide(b.at.design.THETA), b.theta_deg);
    const double xc1 =
        1 / (2 * std::numbers::pi * b.centre_mhz * 1e6 * wide(b.at.design.C1) * 1e-12);
    EXPECT_NEAR(b.q_loaded, wide(b.at.design.R1) / xc1, 1e-12 * b.q_loaded);
    EXPECT_FALSE(has(b, BandFlag::TuneMinUnreachable));
    EXPECT_FALSE(has(b, BandFlag::C1BelowCout));
  }

  BuildOptions plain = worked_example();
  plain.tune_pf.reset();
  const BuildSheet unraised = build_sheet(kReference, all_bands(), plain);
  for (const BuildBand& b : unraised.bands) {
    SCOPED_TRACE(b.band.name);
    EXPECT_FALSE(b.theta_raised);
    EXPECT_EQ(b.theta_deg, 135);
    EXPECT_FALSE(b.tune_padder);
    EXPECT_EQ(has(b, BandFlag::C1BelowCout), b.tune_pf->min <= 0);
  }
  EXPECT_TRUE(has(unraised.bands.back(), BandFlag::C1BelowCout));

  BuildOptions out_of_reach = worked_example();
  out_of_reach.tune_pf = Span{500, 1000};
  const BuildSheet ten_only = build_sheet(kReference, all_bands().last(1), out_of_reach);
  const BuildBand& ten = ten_only.bands[0];
  EXPECT_TRUE(ten.theta_raised);
  EXPECT_EQ(ten.theta_deg, 175);
  EXPECT_TRUE(has(ten, BandFlag::TuneMinUnreachable));
}

// A design the 6-byte real cannot hold (V squared beyond its range) has no
// network on any band: each band carries why, and nothing is retuned, flagged
// or bought.
TEST(BuildSheet, ADesignWithoutANetworkIsNotRetuned) {
  const DesignInputs undefined{0, 0.1L, 1e19L, 1, 135, 60, 200};
  BuildOptions o = worked_example();
  o.conduction_deg = 180;
  const BuildSheet sheet = build_sheet(undefined, all_bands(), o);
  ASSERT_EQ(sheet.bands.size(), 10u);
  EXPECT_EQ(sheet.at.fault, ChainFault::ResultBeyondRange);
  for (const BuildBand& b : sheet.bands) {
    SCOPED_TRACE(b.band.name);
    EXPECT_EQ(b.at.fault, ChainFault::ResultBeyondRange);
    EXPECT_FALSE(b.at.explanation.empty());
    EXPECT_FALSE(b.theta_raised);
    EXPECT_FALSE(b.worst || b.c1_pf || b.tune_padder || b.load_padder || b.harmonics);
    EXPECT_TRUE(b.flags.empty());
    for (const BuildEdge& e : b.edges) EXPECT_TRUE(e.circle.loads.empty());
  }
  EXPECT_FALSE(sheet.parts.tune || sheet.parts.load || sheet.parts.l1 || sheet.parts.l2);
  for (const BuildBand& b : build_sheet(kReference, all_bands(), {}).bands) {
    EXPECT_EQ(b.at.fault, ChainFault::None);
  }
}

// The inputs travel with the sheet, designed at the first band's centre with
// the limits' changes, alike for every band; each band's design holds the
// limited values.
TEST(BuildSheet, CarriesItsInputsAndTheLimitsChanges) {
  const DesignInputs over{0, 400, 2000, 50, 200, 60, 10};
  BuildOptions o = worked_example();
  o.steps = 4;
  const BuildSheet sheet = build_sheet(over, all_bands().last(3), o);
  EXPECT_EQ(sheet.at.given.THETA, 200);
  EXPECT_EQ(sheet.at.given.F, centre_mhz(*band_named("15")));
  EXPECT_EQ(sheet.options.steps, 4);
  EXPECT_EQ(sheet.options.tune_pf->max, 250);
  const std::vector<LimitChange>& changes = sheet.at.limits;
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].input, kInputTHETA);
  EXPECT_EQ(changes[1].input, kInputQI);
  for (const BuildBand& b : sheet.bands) {
    EXPECT_EQ(wide(b.at.design.QI), 40);
    EXPECT_EQ(wide(b.at.design.THETA), 175);
    EXPECT_EQ(b.network.qi, 40);
  }
}

}  // namespace
}  // namespace pilnet::analysis
