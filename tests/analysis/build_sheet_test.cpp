// The build sheet: every pair it matches, every worst figure, every part's
// own share, every padder and every harmonic level checked against the
// tests' own ladder; the THETA it uses against the tests' own solver.
#include "analysis/build_sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <string_view>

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

bool has(const BuildBand& b, BandFlag f) {
  return std::find(b.flags.begin(), b.flags.end(), f) != b.flags.end();
}

const BuildBand& band_of(const BuildSheet& sheet, std::string_view name) {
  for (const BuildBand& b : sheet.bands) {
    if (b.band.name == name) return b;
  }
  throw std::logic_error("no such band on the sheet");
}

std::vector<std::string_view> names_of(const std::vector<Band>& bands) {
  std::vector<std::string_view> names;
  for (const Band& b : bands) names.push_back(b.name);
  return names;
}

std::vector<std::string_view> left_out_of(const BuildSheet& sheet) {
  std::vector<std::string_view> names;
  for (const LeftOut& l : sheet.parts.left_out) names.push_back(l.band.name);
  return names;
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

BuildOptions with_tune(BuildOptions o, double min, double max) {
  o.tune_pf = Span{min, max};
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
  BuildOptions cout100 = worked_example();
  cout100.cout_pf = 100;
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
      // From 30 m up every load needs C1 below 100 pF, even at the Q cap.
      {"cout 100 pF", kReference, cout100, {}, true},
  };
}

// A matched load of a band: the pair, the load, the frequency.
struct Matched {
  Match m;
  Complex z;
  double f_mhz;
  const BuildLoad* load;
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
// through the tests' ladder with this band's coils, and to need C1 at least
// cout; a pair that needs less is kept unmatched, out of every figure. The
// unmatched counted.
std::vector<Matched> matched_loads(const BuildSheet& sheet, const BuildBand& b, int* unmatched) {
  const BuildOptions& o = sheet.options;
  std::vector<Matched> all;
  const double r1 = wide(b.at.design.R1), r3 = wide(b.at.design.R3), qi = wide(b.at.design.QI);
  const auto take = [&](const BuildLoad& load, double f) {
    if (load.match) {
      test::Ladder ladder{f,
                          load.match->c1_pf,
                          b.network.l1_uh,
                          load.match->c2_pf,
                          b.network.l2_uh,
                          qi,
                          {load.at.z.real(), load.at.z.imag()}};
      const Resistances r = tap_resistances(sheet, b, f);
      ladder.r_l1 = r.l1;
      ladder.r_l2 = r.l2;
      const test::LongComplex zin = test::anode_impedance(ladder);
      EXPECT_LT(test::off_resistance(zin, r1), 1e-9L) << "at " << f << " MHz, load " << load.at.z;
    }
    const bool below = load.match && load.match->c1_pf < o.cout_pf;
    EXPECT_EQ(load.fit == LoadFit::BelowCout, below);
    EXPECT_EQ(load.fit == LoadFit::Matched, load.match && !below);
    EXPECT_EQ(load.stress.has_value(), load.fit == LoadFit::Matched);
    EXPECT_EQ(load.tune_pf.has_value(), load.fit == LoadFit::Matched);
    if (load.fit != LoadFit::Matched) {
      ++*unmatched;
      return;
    }
    EXPECT_EQ(*load.tune_pf, load.match->c1_pf - o.cout_pf);
    all.push_back({*load.match, load.at.z, f, &load});
  };
  const double f[] = {b.band.from_mhz, b.centre_mhz, b.band.to_mhz};
  for (const Edge e : kEdges) {
    const BuildEdge& edge = b.edges[e];
    EXPECT_EQ(edge.f_mhz, f[e]);
    EXPECT_EQ(edge.r3.at.z, Complex(r3));
    EXPECT_FALSE(edge.r3.at.phase_deg);
    take(edge.r3, edge.f_mhz);
    EXPECT_EQ(edge.circle.size(), static_cast<std::size_t>(o.steps));
    for (const BuildLoad& load : edge.circle) {
      const Complex gamma = (load.at.z - r3) / (load.at.z + r3);
      EXPECT_NEAR(std::abs(gamma), (o.swr - 1) / (o.swr + 1), 1e-12);
      take(load, edge.f_mhz);
    }
  }
  return all;
}

Span span_of(const std::vector<Matched>& loads, const std::function<double(const Matched&)>& x) {
  Span s{INFINITY, -INFINITY};
  for (const Matched& l : loads) s = {std::min(s.min, x(l)), std::max(s.max, x(l))};
  return s;
}

void expect_span(const std::optional<Span>& got, Span want, const char* what) {
  ASSERT_TRUE(got) << what;
  EXPECT_EQ(got->min, want.min) << what;
  EXPECT_EQ(got->max, want.max) << what;
}

double pad_pf(const std::optional<Padder>& p) {
  return p && p->pf ? *p->pf : 0;
}

// The spans over the matched loads: C1, the tune capacitance C1 - cout, C2,
// and each variable's own with its padder beside it.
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
      EXPECT_EQ(b.loads, 3 * (1 + c.options.steps));
      const bool r3_unmatched = std::find(c.r3_unmatched.begin(), c.r3_unmatched.end(),
                                          b.band.name) != c.r3_unmatched.end();
      EXPECT_EQ(b.edges[kLow].r3.fit == LoadFit::NoMatch, r3_unmatched);
      EXPECT_EQ(has(b, BandFlag::NoMatchAtEdge), r3_unmatched);
      ASSERT_EQ(b.c1_pf.has_value(), !loads.empty());
      if (loads.empty()) continue;
      const double cout = c.options.cout_pf;
      const Span c1 = span_of(loads, [](const Matched& l) { return l.m.c1_pf; });
      const Span c2 = span_of(loads, [](const Matched& l) { return l.m.c2_pf; });
      const Span tune = span_of(loads, [&](const Matched& l) { return l.m.c1_pf - cout; });
      expect_span(b.c1_pf, c1, "C1");
      expect_span(b.c2_pf, c2, "C2");
      expect_span(b.tune_need_pf, tune, "C1 - cout");
      const double tp = pad_pf(b.tune_padder), lp = pad_pf(b.load_padder);
      expect_span(b.tune_pf, {tune.min - tp, tune.max - tp}, "tune variable");
      expect_span(b.load_pf, {c2.min - lp, c2.max - lp}, "load variable");
    }
    EXPECT_EQ(all_unmatched > 0, c.some_unmatched);
  }
}

// The stresses of one matched load by the ladder worked back from the load.
struct ByHand {
  Stresses s;
  CapacitorShare tune, load;  // each variable's own share and its padder's
};

ByHand by_hand(const BuildSheet& sheet, const BuildBand& b, const Matched& l) {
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
  s.input_power_w = k2 * (e.v_a * std::conj(e.i_a)).real() / 2;
  s.c1 = {k * std::abs(e.v_a), rms * std::abs(e.i_c1), k2 * std::norm(e.v_a) / (2 * e.xc1) / 1000};
  s.l1 = {k * std::abs(e.v_a - e.v_j), rms * std::abs(e.i_l1),
          k2 * std::norm(e.i_l1) * e.z_l1.imag() / 2000,
          k2 * std::norm(e.i_l1) * e.z_l1.real() / 2};
  s.c2 = {k * std::abs(e.v_j), rms * std::abs(e.i_c2), k2 * std::norm(e.v_j) / (2 * e.xc2) / 1000};
  s.l2 = {k * std::abs(e.v_j - e.v_out), rms * std::abs(e.i_load),
          k2 * std::norm(e.i_load) * e.z_l2.imag() / 2000,
          k2 * std::norm(e.i_load) * e.z_l2.real() / 2};
  // Parallel capacitors share the current in proportion to capacitance.
  const double cout = sheet.options.cout_pf, tp = pad_pf(b.tune_padder), lp = pad_pf(b.load_padder);
  const ByHand h{
      s,
      {s.c1.v_peak, s.c1.i_rms * (l.m.c1_pf - cout - tp) / l.m.c1_pf, s.c1.i_rms * tp / l.m.c1_pf},
      {s.c2.v_peak, s.c2.i_rms * (l.m.c2_pf - lp) / l.m.c2_pf, s.c2.i_rms * lp / l.m.c2_pf}};
  return h;
}

// One figure of the stresses, to be read or raised.
struct Figure {
  const char* name;
  double& (*of)(ByHand&);
};

const Figure kFigures[] = {
    {"anode V", [](ByHand& h) -> double& { return h.s.anode_v_peak; }},
    {"input W", [](ByHand& h) -> double& { return h.s.input_power_w; }},
    {"C1 V", [](ByHand& h) -> double& { return h.s.c1.v_peak; }},
    {"C1 A", [](ByHand& h) -> double& { return h.s.c1.i_rms; }},
    {"C1 kvar", [](ByHand& h) -> double& { return h.s.c1.kvar; }},
    {"L1 V", [](ByHand& h) -> double& { return h.s.l1.v_peak; }},
    {"L1 A", [](ByHand& h) -> double& { return h.s.l1.i_rms; }},
    {"L1 kvar", [](ByHand& h) -> double& { return h.s.l1.kvar; }},
    {"L1 W", [](ByHand& h) -> double& { return h.s.l1.loss_w; }},
    {"C2 V", [](ByHand& h) -> double& { return h.s.c2.v_peak; }},
    {"C2 A", [](ByHand& h) -> double& { return h.s.c2.i_rms; }},
    {"C2 kvar", [](ByHand& h) -> double& { return h.s.c2.kvar; }},
    {"L2 V", [](ByHand& h) -> double& { return h.s.l2.v_peak; }},
    {"L2 A", [](ByHand& h) -> double& { return h.s.l2.i_rms; }},
    {"L2 kvar", [](ByHand& h) -> double& { return h.s.l2.kvar; }},
    {"L2 W", [](ByHand& h) -> double& { return h.s.l2.loss_w; }},
    {"tune V", [](ByHand& h) -> double& { return h.tune.v_peak; }},
    {"tune own A", [](ByHand& h) -> double& { return h.tune.i_rms; }},
    {"tune padder A", [](ByHand& h) -> double& { return h.tune.padder_i_rms; }},
    {"load V", [](ByHand& h) -> double& { return h.load.v_peak; }},
    {"load own A", [](ByHand& h) -> double& { return h.load.i_rms; }},
    {"load padder A", [](ByHand& h) -> double& { return h.load.padder_i_rms; }},
};

void raise_to(ByHand& greatest, ByHand h) {
  for (const Figure& f : kFigures) f.of(greatest) = std::max(f.of(greatest), f.of(h));
}

void expect_figures(ByHand got, ByHand want) {
  for (const Figure& f : kFigures) {
    EXPECT_NEAR(f.of(got), f.of(want), 1e-9 * f.of(want)) << f.name;
  }
}

struct Row {
  const char* what;
  double got, want;
};

void expect_rows(std::initializer_list<Row> rows) {
  for (const Row& r : rows) EXPECT_NEAR(r.got, r.want, 1e-9 * std::abs(r.want)) << r.what;
}

// Each worst figure of a band is the greatest over its matched loads by the
// ladder, each variable's current its own share; the efficiency is P over the
// input power; the anode swing and the tank's loss are flagged past their
// limits. The parts take the greatest over the bands bought for, rated by the
// margin, the union of the variables' own spans, and the largest of the
// coils; each padder its own share, on the bands that switch it in.
TEST(BuildSheet, WorstStressesSharesAndPartsAreTheGreatestOverTheLoadsByTheLadder) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    const BuildSheet sheet = build_sheet(c.six, all_bands(), c.options);
    const double p = wide(c.six.P), v = wide(c.six.V), margin = c.options.margin;
    ByHand over_bands;
    std::optional<Span> tune, load;
    double l1_uh = 0, l2_uh = 0;
    std::vector<std::string_view> bought;
    std::vector<PadderToBuy> padders;
    for (const BuildBand& b : sheet.bands) {
      SCOPED_TRACE(b.band.name);
      int unmatched = 0;
      ByHand greatest;
      double least_efficiency = INFINITY;
      for (const Matched& l : matched_loads(sheet, b, &unmatched)) {
        const ByHand h = by_hand(sheet, b, l);
        raise_to(greatest, h);
        least_efficiency = std::min(least_efficiency, 100 * p / h.s.input_power_w);
      }
      if (!b.worst) {
        EXPECT_FALSE(b.tune_share || b.load_share || b.worst_efficiency_pct);
        EXPECT_FALSE(b.left_out.empty());
        continue;
      }
      ASSERT_TRUE(b.tune_share && b.load_share && b.worst_efficiency_pct && b.anode_over_v_pct);
      expect_figures({*b.worst, *b.tune_share, *b.load_share}, greatest);
      const double over_v = 100 * (greatest.s.anode_v_peak / v - 1);
      expect_rows({{"anode over V %", *b.anode_over_v_pct, over_v},
                   {"worst efficiency %", *b.worst_efficiency_pct, least_efficiency}});
      EXPECT_EQ(has(b, BandFlag::AnodeSwingAboveV), over_v > 1);
      EXPECT_EQ(has(b, BandFlag::TankLossHigh), least_efficiency < 90);
      if (const auto& centre = b.edges[kCentre].r3; centre.fit == LoadFit::Matched) {
        const Matched at{*centre.match, centre.at.z, b.centre_mhz, &centre};
        const double pin = by_hand(sheet, b, at).s.input_power_w;
        ASSERT_TRUE(b.input_power_w && b.efficiency_pct);
        expect_rows({{"input W", *b.input_power_w, pin},
                     {"efficiency %", *b.efficiency_pct, 100 * p / pin}});
      }
      if (!b.left_out.empty()) continue;
      bought.push_back(b.band.name);
      raise_to(over_bands, greatest);
      widen(tune, *b.tune_pf);
      widen(load, *b.load_pf);
      l1_uh = std::max(l1_uh, b.network.l1_uh);
      l2_uh = std::max(l2_uh, b.network.l2_uh);
      for (const auto& [variable, pad, padder_a] :
           {std::tuple{Variable::Tune, b.tune_padder, greatest.tune},
            std::tuple{Variable::Load, b.load_padder, greatest.load}}) {
        if (!pad || !pad->pf) continue;
        // A structured binding cannot be captured before C++20's P1091, which clang 14 lacks.
        const Variable beside = variable;
        const double pf = *pad->pf;
        const auto same = [&](const PadderToBuy& x) { return x.beside == beside && x.pf == pf; };
        auto it = std::find_if(padders.begin(), padders.end(), same);
        if (it == padders.end()) it = padders.insert(padders.end(), {variable, pf, {}, 0, 0, 0, 0});
        it->bands.push_back(b.band);
        it->v_peak = std::max(it->v_peak, padder_a.v_peak);
        it->i_rms = std::max(it->i_rms, padder_a.padder_i_rms);
      }
    }
    EXPECT_EQ(names_of(sheet.parts.bands), bought);
    const PartsToBuy& parts = sheet.parts;
    ASSERT_EQ(parts.tune.has_value(), !bought.empty());
    if (bought.empty()) continue;
    ASSERT_TRUE(parts.tune && parts.load && parts.l1 && parts.l2);
    EXPECT_EQ(parts.tune->pf.min, tune->min);
    EXPECT_EQ(parts.tune->pf.max, tune->max);
    EXPECT_EQ(parts.load->pf.min, load->min);
    EXPECT_EQ(parts.load->pf.max, load->max);
    EXPECT_EQ(parts.l1->uh_max, l1_uh);
    EXPECT_EQ(parts.l2->uh_max, l2_uh);
    const ByHand& w = over_bands;
    expect_rows({
        {"tune V", parts.tune->v_peak, w.tune.v_peak},
        {"tune own A", parts.tune->i_rms, w.tune.i_rms},
        {"tune rated V", parts.tune->rate_v, margin * w.tune.v_peak},
        {"tune rated A", parts.tune->rate_a, margin * w.tune.i_rms},
        {"tune test V", parts.tune->test_v, margin * w.tune.v_peak / 0.6},
        {"load V", parts.load->v_peak, w.load.v_peak},
        {"load own A", parts.load->i_rms, w.load.i_rms},
        {"load rated V", parts.load->rate_v, margin * w.load.v_peak},
        {"load rated A", parts.load->rate_a, margin * w.load.i_rms},
        {"load test V", parts.load->test_v, margin * w.load.v_peak / 0.6},
        {"L1 V", parts.l1->v_peak, w.s.l1.v_peak},
        {"L1 A", parts.l1->i_rms, w.s.l1.i_rms},
        {"L1 rated V", parts.l1->rate_v, margin * w.s.l1.v_peak},
        {"L1 rated A", parts.l1->rate_a, margin * w.s.l1.i_rms},
        {"L2 V", parts.l2->v_peak, w.s.l2.v_peak},
        {"L2 A", parts.l2->i_rms, w.s.l2.i_rms},
        {"L2 rated V", parts.l2->rate_v, margin * w.s.l2.v_peak},
        {"L2 rated A", parts.l2->rate_a, margin * w.s.l2.i_rms},
    });
    ASSERT_EQ(parts.padders.size(), padders.size());
    for (std::size_t i = 0; i < padders.size(); ++i) {
      const PadderToBuy& got = parts.padders[i];
      EXPECT_EQ(got.beside, padders[i].beside);
      EXPECT_EQ(got.pf, padders[i].pf);
      EXPECT_EQ(names_of(got.bands), names_of(padders[i].bands));
      expect_rows({{"padder V", got.v_peak, padders[i].v_peak},
                   {"padder A", got.i_rms, padders[i].i_rms},
                   {"padder rated V", got.rate_v, margin * padders[i].v_peak},
                   {"padder rated A", got.rate_a, margin * padders[i].i_rms}});
    }
  }
}

// The manual page's example with the SWR 2 circle, checked by the tests' own
// solver on coils the model designs at each band's THETA: every load of
// every band the sheet buys for is matched at every edge with the tune
// variable at MIN or more, at the pair the sheet gives; where THETA was
// raised, 0.01 degree lower some load is not. It buys for every band.
TEST(BuildSheet, EveryLoadOfABandBoughtForHasTheTuneMinimum) {
  const BuildOptions o = worked_example();
  const BuildSheet sheet = build_sheet(kReference, all_bands(), o);
  EXPECT_EQ(sheet.parts.bands.size(), 10u);
  const auto least_tune = [&](const BuildBand& b, double theta, const BuildBand* check) {
    DesignInputs in = kReference;
    in.F = b.centre_mhz;
    in.THETA = theta;
    const DesignState s = design_from(in, nullptr);
    long double least = INFINITY;
    for (const Edge e : kEdges) {
      const double f = b.edges[e].f_mhz;
      for (int k = -1; k < o.steps; ++k) {
        const test::LongComplex z =
            k < 0 ? test::LongComplex{50, 0} : test::load_of_circle(50, o.swr, 360.0 * k / o.steps);
        const test::Ladder coils{f, 0, wide(s.L1), 0, wide(s.L2), 200, z};
        const std::optional<test::Pair> pair = test::matching_pair(coils, wide(s.R1), wide(s.C2));
        if (!pair) return -static_cast<double>(INFINITY);  // unmatched: short of MIN
        least = std::min(least, pair->c1_pf - o.cout_pf);
        if (!check) continue;
        const BuildLoad& load = k < 0 ? check->edges[e].r3 : check->edges[e].circle.at(k);
        EXPECT_EQ(load.fit, LoadFit::Matched);
        if (!load.match) continue;
        EXPECT_NEAR(load.match->c1_pf, pair->c1_pf, 1e-7 * pair->c1_pf);
        EXPECT_NEAR(load.match->c2_pf, pair->c2_pf, 1e-7 * pair->c2_pf);
      }
    }
    return static_cast<double>(least);
  };
  int raised = 0;
  for (const BuildBand& b : sheet.bands) {
    SCOPED_TRACE(b.band.name);
    EXPECT_TRUE(b.left_out.empty());
    EXPECT_GE(least_tune(b, b.theta_deg, &b), 10 - 1e-9);
    if (!b.theta_raised) continue;
    ++raised;
    EXPECT_LT(least_tune(b, b.theta_deg - 0.01, nullptr), 10);
  }
  EXPECT_EQ(raised, 5);
}

// No capacitance, voltage or current below zero anywhere, whatever cout and
// the tune variable's MIN ask; the bands whose R3 cannot be matched with
// parts that exist are left out of the parts, each with why, and the rest
// bought for.
TEST(BuildSheet, ListsNoImpossiblePartAndNamesTheBandsLeftOut) {
  using Names = std::vector<std::string_view>;
  BuildOptions cout100 = worked_example();
  cout100.cout_pf = 100;
  BuildOptions no_tune = worked_example();
  no_tune.tune_pf.reset();
  const struct {
    const char* what;
    BuildOptions o;
    Names left_out;
    std::vector<BandFlag> why;  // of the last band left out
  } rows[] = {
      {"cout 100 pF",
       cout100,
       {"40", "30", "20", "17", "15", "12", "10"},
       {BandFlag::C1BelowCout, BandFlag::TuneMinUnreachable, BandFlag::TuneMinBeyondMaxQ}},
      {"a tune variable from 0 pF", with_tune(worked_example(), 0, 250), {}, {}},
      {"no tune variable", no_tune, {"15", "12", "10"}, {BandFlag::C1BelowCout}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const BuildSheet sheet = build_sheet(kReference, all_bands(), row.o);
    EXPECT_EQ(left_out_of(sheet), row.left_out);
    if (!row.left_out.empty()) {
      EXPECT_EQ(sheet.parts.left_out.back().why, row.why);
    }
    EXPECT_EQ(sheet.parts.bands.size() + sheet.parts.left_out.size(), 10u);
    for (const BuildBand& b : sheet.bands) {
      SCOPED_TRACE(b.band.name);
      for (const BandFlag f : b.left_out) EXPECT_TRUE(has(b, f)) << static_cast<int>(f);
      for (const std::optional<Span>& s :
           {b.c1_pf, b.c2_pf, b.tune_need_pf, b.tune_pf, b.load_pf}) {
        EXPECT_GE(s.value_or(Span{}).min, 0);
      }
      for (const BuildEdge& edge : b.edges) {
        EXPECT_GE(edge.r3.tune_pf.value_or(0), 0);
        for (const BuildLoad& load : edge.circle) EXPECT_GE(load.tune_pf.value_or(0), 0);
      }
      for (const auto& share : {b.tune_share, b.load_share}) {
        const CapacitorShare s = share.value_or(CapacitorShare{});
        EXPECT_GE(std::min({s.v_peak, s.i_rms, s.padder_i_rms}), 0);
      }
    }
    const PartsToBuy& p = sheet.parts;
    for (const auto& cap : {p.tune, p.load}) {
      const CapacitorToBuy c = cap.value_or(CapacitorToBuy{});
      EXPECT_GE(std::min({c.pf.min, c.v_peak, c.i_rms}), 0);
    }
  }
}

// 160 m of the manual page's example needs C2 from 766.64 to 1774.3 pF: the
// 50-1500 pF load variable covers it with 330 pF beside it, which still
// covers at +-10 % (297 pF reaches 1774.3 - 1500 = 274.3 pF, 363 pF stays
// below 766.64 - 50 = 716.64 pF), where 270 pF would not (243 pF). The
// padder stands at C2's peak voltage and carries I_C2 330 / C2, at worst
// 1.7262 A (by the ladder, at the load of most C2 current share), rated
// twice; the variable is left 436.64 to 1444.3 pF.
TEST(BuildSheet, The160mLoadPadderIsRatedAndLeavesTheVariableItsRange) {
  const BuildSheet sheet = build_sheet(kReference, all_bands(), worked_example());
  const BuildBand& b = band_of(sheet, "160");
  int unmatched = 0;
  double c2_min = INFINITY, c2_max = 0, v = 0, i = 0;
  for (const Matched& l : matched_loads(sheet, b, &unmatched)) {
    c2_min = std::min(c2_min, l.m.c2_pf);
    c2_max = std::max(c2_max, l.m.c2_pf);
    Network n = b.network;
    n.c1_pf = l.m.c1_pf;
    n.c2_pf = l.m.c2_pf;
    n.load = l.z;
    const Expected e = work_back(n, l.f_mhz, 400);
    v = std::max(v, e.k * std::abs(e.v_j));
    i = std::max(i, e.k / std::numbers::sqrt2 * std::abs(e.i_c2) * 330 / l.m.c2_pf);
  }
  EXPECT_NEAR(c2_min, 766.64, 0.005);
  EXPECT_NEAR(c2_max, 1774.3, 0.05);
  EXPECT_GE(0.9 * 330, c2_max - 1500);
  EXPECT_LE(1.1 * 330, c2_min - 50);
  EXPECT_LT(0.9 * 270, c2_max - 1500);
  ASSERT_TRUE(b.load_padder && b.load_padder->pf && b.load_pf);
  EXPECT_EQ(b.load_padder->fit, PadderFit::E12);
  EXPECT_EQ(*b.load_padder->pf, 330);
  EXPECT_DOUBLE_EQ(b.load_pf->min, c2_min - 330);
  EXPECT_DOUBLE_EQ(b.load_pf->max, c2_max - 330);
  EXPECT_GE(b.load_pf->min, 50);
  EXPECT_LE(b.load_pf->max, 1500);
  ASSERT_EQ(sheet.parts.padders.size(), 1u);
  const PadderToBuy& pad = sheet.parts.padders[0];
  EXPECT_EQ(pad.beside, Variable::Load);
  EXPECT_EQ(pad.pf, 330);
  EXPECT_EQ(names_of(pad.bands), std::vector<std::string_view>{"160"});
  expect_rows({{"V", pad.v_peak, v},
               {"A", pad.i_rms, i},
               {"rated V", pad.rate_v, 2 * v},
               {"rated A", pad.rate_a, 2 * i}});
  EXPECT_NEAR(pad.v_peak, 588.67, 0.005);
  EXPECT_NEAR(pad.i_rms, 1.7262, 5e-5);
  // The whole load range to buy: 10 m's least C2 to 160 m's most less its padder.
  ASSERT_TRUE(sheet.parts.load);
  EXPECT_DOUBLE_EQ(sheet.parts.load->pf.max, c2_max - 330);
}

// The warnings a builder must act on, each where it holds and only there.
TEST(BuildSheet, WarnsWhereALimitIsBrokenAndOnlyThere) {
  using Names = std::vector<std::string_view>;
  BuildOptions high_min = with_tune(worked_example(), 60, 500);
  BuildOptions high_q = high_min;
  high_q.max_q = 70;
  const auto flagged = [](const BuildSheet& sheet, BandFlag f) {
    Names names;
    for (const BuildBand& b : sheet.bands) {
      if (has(b, f)) names.push_back(b.band.name);
    }
    return names;
  };
  const Names all{"160", "80", "60", "40", "30", "20", "17", "15", "12", "10"};
  const struct {
    const char* what;
    DesignInputs six;
    BuildOptions o;
    BandFlag flag;
    Names bands;
  } rows[] = {
      // Coils of almost no loss take the swing only a hair above V.
      {"QI 999999.9: no anode swing",
       {0, 400, 2000, 50, 135, 60, 999999.9L},
       worked_example(),
       BandFlag::AnodeSwingAboveV,
       {}},
      {"QI 200: the anode swings 3.7 to 9.3 % above V", kReference, worked_example(),
       BandFlag::AnodeSwingAboveV, all},
      // The raised bands' higher Q costs their coils more than a tenth.
      {"the worked example's tank loss",
       kReference,
       worked_example(),
       BandFlag::TankLossHigh,
       {"17", "15", "12", "10"}},
      {"MIN 60 pF up to Q 70: THETA 170 to 175",
       kReference,
       high_q,
       BandFlag::TankLossHigh,
       {"60", "40", "30", "20", "17", "15", "12", "10"}},
      {"MIN 60 pF within Q 25",
       kReference,
       high_min,
       BandFlag::TuneMinBeyondMaxQ,
       {"20", "17", "15", "12", "10"}},
      {"SWR 3 at 24 phases",
       kReference,
       [] {
         BuildOptions o = worked_example();
         o.swr = 3;
         o.steps = 24;
         return o;
       }(),
       BandFlag::LoadsUnmatched,
       {"160", "80", "60", "40", "30"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const BuildSheet sheet = build_sheet(row.six, all_bands(), row.o);
    EXPECT_EQ(flagged(sheet, row.flag), row.bands);
    // A load the sheet finds no pair for has none by the tests' own solver.
    for (const BuildBand& b : sheet.bands) {
      SCOPED_TRACE(b.band.name);
      int circle_unmatched = 0;
      for (const BuildEdge& e : b.edges) {
        for (const BuildLoad& l : e.circle) {
          circle_unmatched += l.fit != LoadFit::Matched;
          if (l.fit != LoadFit::NoMatch) continue;
          const test::Ladder coils{e.f_mhz,
                                   0,
                                   b.network.l1_uh,
                                   0,
                                   b.network.l2_uh,
                                   b.network.qi,
                                   {l.at.z.real(), l.at.z.imag()}};
          EXPECT_TRUE(test::matching_pairs(coils, wide(b.at.design.R1)).empty()) << l.at.z;
        }
      }
      EXPECT_EQ(has(b, BandFlag::LoadsUnmatched), circle_unmatched > 0);
    }
  }
  // With the cap, 20 to 10 m cannot be built with the 60 pF minimum: left out.
  const BuildSheet capped = build_sheet(kReference, all_bands(), high_min);
  EXPECT_EQ(left_out_of(capped), (Names{"20", "17", "15", "12", "10"}));
  for (const LeftOut& l : capped.parts.left_out) {
    EXPECT_NE(std::find(l.why.begin(), l.why.end(), BandFlag::TuneMinBeyondMaxQ), l.why.end());
  }
}

// Every matched load's network driven by 210-degree pulses: the pulses'
// levels less the attenuation for the same anode current, which the ladder
// gives as the transfer impedance Vload / Ianode at f over that at n f;
// wound coils with each tap's resistance at each harmonic. Each band's worst
// is the highest over its loads, named, and flagged above the limit.
TEST(BuildSheet, HarmonicsAreThePulsesLessTheNetworksAttenuationAtEveryLoad) {
  const double source_db[] = {-10.8, -22.5, -29.2, -28.7};  // n = 2 ... 5, at 210 degrees
  const struct {
    double limit;
    BuildOptions o;
  } cases[] = {{43, worked_example()}, {60, worked_example()}, {60, wound_example()}};
  for (const auto& c : cases) {
    const double limit = c.limit;
    SCOPED_TRACE(limit);
    BuildOptions o = c.o;
    o.conduction_deg = 210;
    o.limit_dbc = limit;
    const BuildSheet sheet = build_sheet(kReference, all_bands(), o);
    for (const BuildBand& b : sheet.bands) {
      SCOPED_TRACE(b.band.name);
      int unmatched = 0;
      std::array<double, 4> worst{-INFINITY, -INFINITY, -INFINITY, -INFINITY};
      std::array<const BuildLoad*, 4> worst_at{};
      for (const Matched& l : matched_loads(sheet, b, &unmatched)) {
        ASSERT_TRUE(l.load->harmonics);
        Network n = b.network;
        n.c1_pf = l.m.c1_pf;
        n.c2_pf = l.m.c2_pf;
        n.load = l.z;
        const auto transfer = [&](double f) {
          const Resistances r = tap_resistances(sheet, b, f);
          n.r_l1 = r.l1;
          n.r_l2 = r.l2;
          const Expected e = work_back(n, f);
          return std::abs(e.v_out / e.i_a);
        };
        ASSERT_EQ(l.load->harmonics->size(), 4u);
        for (int k = 2; k <= 5; ++k) {
          const std::size_t i = static_cast<std::size_t>(k - 2);
          const HarmonicLevel& h = (*l.load->harmonics)[i];
          EXPECT_EQ(h.n, k);
          ASSERT_TRUE(h.source_db && h.dbc);
          EXPECT_NEAR(*h.source_db, source_db[i], 0.05);
          const double attenuation = 20 * std::log10(transfer(l.f_mhz) / transfer(k * l.f_mhz));
          EXPECT_NEAR(h.attenuation_db, attenuation, 1e-9);
          EXPECT_NEAR(*h.dbc, *h.source_db - attenuation, 1e-9);
          if (*h.dbc > worst[i]) {
            worst[i] = *h.dbc;
            worst_at[i] = l.load;
          }
        }
      }
      ASSERT_TRUE(b.harmonics);
      ASSERT_EQ(b.harmonics->size(), 4u);
      bool above = false;
      for (std::size_t i = 0; i < 4; ++i) {
        const WorstHarmonic& w = (*b.harmonics)[i];
        ASSERT_TRUE(w.dbc && w.at && worst_at[i]);
        EXPECT_EQ(*w.dbc, worst[i]);
        EXPECT_EQ(w.at->edge, worst_at[i]->at.edge);
        EXPECT_EQ(w.at->phase_deg, worst_at[i]->at.phase_deg);
        above = above || worst[i] > -limit;
      }
      EXPECT_EQ(has(b, BandFlag::HarmonicAboveLimit), above);
    }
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
  for (const WorstHarmonic& h : *a.bands[0].harmonics) EXPECT_FALSE(h.dbc || h.at) << h.n;
  EXPECT_FALSE(has(a.bands[0], BandFlag::HarmonicAboveLimit));
  const BuildSheet none = build_sheet(kReference, all_bands().first(1), {});
  EXPECT_FALSE(none.bands[0].harmonics || none.bands[0].edges[kCentre].r3.harmonics);
}

// Each band is designed at the THETA the tune capacitor's minimum calls for,
// and its loaded Q is R1 / XC1 of that design's C1 at the centre; without a
// tune range nothing is raised.
TEST(BuildSheet, BandsAreDesignedAtTheThetaTheTuneCapacitorNeeds) {
  BuildOptions o = worked_example();
  o.headroom_pf = 1.5;
  o.max_q = 20;
  const BuildSheet sheet = build_sheet(kReference, all_bands(), o);
  for (const BuildBand& b : sheet.bands) {
    SCOPED_TRACE(b.band.name);
    TuneTarget t;
    t.cout_pf = 12;
    t.least_tune_pf = 11.5;
    t.max_q = 20;
    const TunedBand tuned = design_band_for_tune(kReference, b.band, t);
    EXPECT_EQ(b.theta_raised, tuned.raised);
    EXPECT_EQ(b.theta_beyond_max_q, tuned.beyond_max_q);
    EXPECT_EQ(b.q_needed, tuned.q_needed);
    EXPECT_EQ(b.theta_binding.has_value(), tuned.binding.has_value());
    EXPECT_EQ(b.theta_deg, wide(tuned.chosen.at.design.THETA));
    EXPECT_EQ(b.network.l1_uh, tuned.chosen.network.l1_uh);
    EXPECT_EQ(wide(b.at.design.THETA), b.theta_deg);
    const double xc1 =
        1 / (2 * std::numbers::pi * b.centre_mhz * 1e6 * wide(b.at.design.C1) * 1e-12);
    EXPECT_NEAR(b.q_loaded, wide(b.at.design.R1) / xc1, 1e-12 * b.q_loaded);
    EXPECT_LE(b.q_loaded, 20 * (1 + 1e-12));
  }
  // 10 m needs a Q above 20 for 11.5 pF at every load.
  EXPECT_TRUE(has(sheet.bands.back(), BandFlag::TuneMinBeyondMaxQ));

  BuildOptions plain = worked_example();
  plain.tune_pf.reset();
  for (const BuildBand& b : build_sheet(kReference, all_bands(), plain).bands) {
    SCOPED_TRACE(b.band.name);
    EXPECT_FALSE(b.theta_raised || b.theta_binding);
    EXPECT_EQ(b.theta_deg, 135);
    EXPECT_FALSE(b.tune_padder);
  }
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
    for (const BuildEdge& e : b.edges) EXPECT_TRUE(e.circle.empty());
  }
  EXPECT_FALSE(sheet.parts.tune || sheet.parts.load || sheet.parts.l1 || sheet.parts.l2);
  EXPECT_TRUE(sheet.parts.bands.empty() && sheet.parts.padders.empty());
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
