// Matched networks in the circuit simulator: the C1 and C2 found for loads of
// an SWR circle and for band edges, built into a netlist with the coils and
// their loss resistances, present R1 + j0 to the anode.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <string>

#include "analysis/build_sheet.hpp"
#include "analysis/design_point.hpp"
#include "analysis/tuning_range.hpp"
#include "model/operating_point.hpp"
#include "tests/ngspice/ngspice_fixture.hpp"

namespace pilnet::analysis {
namespace {

// Every digit a long double holds.
std::string spice_number(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", x);
  return text;
}

struct Built {
  std::string what;
  double f_mhz, c1_pf, l1_uh, c2_pf, l2_uh, qi;
  Complex load;
  double r1_ohm;
};

// The load's reactance as an inductor or a capacitor in series with its
// resistance, at the one frequency analysed.
std::string netlist(const Built& b) {
  const long double w = 2 * std::numbers::pi_v<long double> * b.f_mhz * 1e6L;
  const long double l1 = b.l1_uh * 1e-6L, l2 = b.l2_uh * 1e-6L;
  std::string t = "pilnet matched network: " + b.what + "\n";
  t += "V1 a 0 DC 0 AC 1\n";
  t += "C1 a 0 " + spice_number(b.c1_pf * 1e-12L) + "\n";
  t += "L1 a m1 " + spice_number(l1) + "\n";
  t += "RL1 m1 j " + spice_number(w * l1 / b.qi) + "\n";
  t += "C2 j 0 " + spice_number(b.c2_pf * 1e-12L) + "\n";
  t += "L2 j m2 " + spice_number(l2) + "\n";
  t += "RL2 m2 out " + spice_number(w * l2 / b.qi) + "\n";
  const long double x = b.load.imag();
  t += "RLOAD out x " + spice_number(b.load.real()) + "\n";
  if (x > 0) {
    t += "LLOAD x 0 " + spice_number(x / w) + "\n";
  } else if (x < 0) {
    t += "CLOAD x 0 " + spice_number(1 / (w * -x)) + "\n";
  } else {
    t += "VLOAD x 0 DC 0\n";
  }
  t += ".ac lin 1 " + spice_number(b.f_mhz * 1e6L) + " " + spice_number(b.f_mhz * 1e6L) + "\n";
  t += ".control\n"
       "set wr_singlescale\n"
       "set wr_vecnames\n"
       "set numdgt=16\n"
       "run\n"
       "let z = v(a) / (-i(v1))\n"
       "wrdata result.txt real(z) imag(z)\n"
       "quit 0\n"
       ".endc\n"
       ".end\n";
  return t;
}

std::vector<Built> range_cases() {
  struct Circle {
    const char* what;
    DesignInputs in;
    double swr;
    std::vector<int> phases;  // of 36
  };
  const Circle circles[] = {
      {"reference, SWR 2", {3.5L, 400, 2000, 50, 135, 60, 200}, 2, {0, 9, 20, 30}},
      {"reference, SWR 3", {3.5L, 400, 2000, 50, 135, 60, 200}, 3, {9, 18}},
      {"low anode load, SWR 5", {14.2L, 1000, 100, 50, 120, 30, 100}, 5, {4, 31}},
  };
  std::vector<Built> built;
  for (const Circle& c : circles) {
    const TuningRange r = tuning_range(operating_point(c.in), c.swr, 36);
    const DesignState& s = r.at.design;
    for (const int k : c.phases) {
      const RangeLoad& load = r.loads[k];
      EXPECT_TRUE(load.match) << c.what << " phase " << load.phase_deg;
      if (!load.match) continue;
      built.push_back({std::string(c.what) + ", phase " + std::to_string(10 * k),
                       static_cast<double>(static_cast<long double>(s.F)), load.match->c1_pf,
                       r.l1_uh, load.match->c2_pf, r.l2_uh, static_cast<double>(c.in.QI), load.z,
                       r.r1_ohm});
    }
  }
  return built;
}

std::vector<Built> band_cases() {
  const DesignInputs reference{0, 400, 2000, 50, 135, 60, 200};
  const BuildSheet sheet = build_sheet(reference, all_bands(), band_sheet_options(0));
  std::vector<Built> built;
  for (const auto& [name, edge] : {std::pair{"160", kLow}, {"60", kCentre}, {"10", kHigh}}) {
    for (const BuildBand& b : sheet.bands) {
      const std::optional<Match>& m = b.edges[edge].r3.match;
      if (b.band.name != name || !m) continue;
      built.push_back({std::string(name) + " m, edge " + std::to_string(edge), b.edges[edge].f_mhz,
                       m->c1_pf, b.network.l1_uh, m->c2_pf, b.network.l2_uh, 200, 50, 5000});
    }
  }
  EXPECT_EQ(built.size(), 3u);
  return built;
}

// The 10 m band of the build sheet's worked example (cout 12 pF, a 10-250 pF
// tune capacitor), designed at the raised THETA: R3 at its three edges and
// two loads of the SWR 2 circle at the upper edge.
std::vector<Built> raised_band_cases() {
  BuildOptions o;
  o.cout_pf = 12;
  o.tune_pf = Span{10, 250};
  const BuildSheet sheet = build_sheet({0, 400, 2000, 50, 135, 60, 200}, all_bands().last(1), o);
  const BuildBand& b = sheet.bands.at(0);
  EXPECT_TRUE(b.theta_raised);
  std::vector<Built> built;
  const auto add = [&](const std::string& what, double f, const std::optional<Match>& m,
                       Complex load) {
    EXPECT_TRUE(m) << what;
    if (!m) return;
    built.push_back({"10 m at THETA " + std::to_string(b.theta_deg) + ", " + what, f, m->c1_pf,
                     b.network.l1_uh, m->c2_pf, b.network.l2_uh, b.network.qi, load,
                     value_of(b.at.design.R1)});
  };
  for (const Edge e : kEdges) {
    add("R3, edge " + std::to_string(e), b.edges[e].f_mhz, b.edges[e].r3.match, 50);
  }
  for (const std::size_t k : {9u, 27u}) {
    const BuildLoad& load = b.edges[kHigh].circle.at(k);
    add("upper edge, phase " + std::to_string(load.at.phase_deg.value_or(NAN)),
        b.edges[kHigh].f_mhz, load.match, load.at.z);
  }
  return built;
}

class NgspiceMatch : public test::NgspiceTest {
 protected:
  void expect_r1(const Built& b) {
    SCOPED_TRACE(b.what);
    run(netlist(b), {"-n"});
    const std::vector<std::vector<long double>> rows = wrdata_rows("result.txt");
    ASSERT_FALSE(rows.empty());
    ASSERT_GE(rows[0].size(), 3u);
    const long double r = rows[0][1], x = rows[0][2];  // after the frequency
    EXPECT_LT(std::abs(std::complex<long double>(r, x) / static_cast<long double>(b.r1_ohm) - 1.0L),
              1e-6L)
        << r << " " << x;
  }
};

TEST_F(NgspiceMatch, LoadsOfTheSwrCirclePresentR1) {
  for (const Built& b : range_cases()) expect_r1(b);
}

TEST_F(NgspiceMatch, BandEdgesPresentR1) {
  for (const Built& b : band_cases()) expect_r1(b);
}

TEST_F(NgspiceMatch, ARaisedBandOfTheBuildSheetPresentsR1) {
  for (const Built& b : raised_band_cases()) expect_r1(b);
}

}  // namespace
}  // namespace pilnet::analysis
