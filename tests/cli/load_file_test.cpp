// --load-file at the command line: a load measured by an analyser in place of
// R3, read from files the tests write as analysers do, checked against the
// tests' own chain matrices and matching solver; and every file that cannot
// serve refused in one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/exit_codes.hpp"
#include "tests/analysis/reference_ladder.hpp"
#include "tests/cli/file_fixture.hpp"
#include "tests/cli/run_command.hpp"

namespace pilnet {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using Words = std::vector<std::string>;

class LoadFile : public test::FileFixture {
 protected:
  // A file as a common analyser program writes it, in hertz, one point a
  // line: 50 ohms from 1 to 40 MHz.
  std::string fifty_ohms() {
    return file("r50.s1p", "# Hz S RI R 50\n1000000 0 0\n40000000 0 0\n");
  }

  // 70 + j20 ohms at every frequency from 3.3 to 3.7 MHz, as impedances
  // normalised to 50 ohms.
  std::string seventy_j20() {
    return file("antenna.s1p",
                "! antenna\n# MHz Z RI R 50\n3.3 1.4 0.4\n3.5 1.4 0.4\n3.7 1.4 0.4\n");
  }
};

Words reference_with(const Words& more) {
  return test::joined(test::reference_inputs(), more);
}

TEST_F(LoadFile, FiftyOhmsMeasuredRetunesAsTheCircleOfSwr1) {
  const ordered_json circle =
      test::json_of(test::joined({"range"}, reference_with({"--swr", "1"})));
  const ordered_json measured =
      test::json_of(test::joined({"range"}, reference_with({"--load-file", fifty_ohms()})));
  ASSERT_EQ(measured["loads"].size(), 1u);
  for (const char* key : {"r_ohm", "x_ohm", "c1_pf", "c2_pf", "phase_deg"}) {
    EXPECT_EQ(measured["loads"][0][key], circle["loads"][0][key]) << key;
  }
  for (const char* key : {"l1_uh", "l2_uh", "r1_ohm", "c1_pf", "c2_pf", "worst", "unmatched"}) {
    EXPECT_EQ(measured[key], circle[key]) << key;
  }
  EXPECT_EQ(measured["inputs"]["load_file"], fifty_ohms());
  EXPECT_FALSE(measured["inputs"].contains("swr"));
}

TEST_F(LoadFile, AMeasuredLoadIsMatchedAsTheTestsOwnSolverMatchesIt) {
  const ordered_json r =
      test::json_of(test::joined({"range"}, reference_with({"--load-file", seventy_j20()})));
  const ordered_json& load = r["loads"][0];
  EXPECT_NEAR(load["r_ohm"].get<double>(), 70, 1e-12);
  EXPECT_NEAR(load["x_ohm"].get<double>(), 20, 1e-12);
  const ordered_json design = test::design_json_of(test::reference_inputs());
  const std::optional<test::Pair> want = test::matching_pair(
      {3.5L, 0, r["l1_uh"].get<double>(), 0, r["l2_uh"].get<double>(), 200, {70, 20}},
      r["r1_ohm"].get<double>(), design["values"]["c2_pf"].get<double>());
  ASSERT_TRUE(want);
  EXPECT_NEAR(load["c1_pf"].get<double>() / static_cast<double>(want->c1_pf), 1, 1e-9);
  EXPECT_NEAR(load["c2_pf"].get<double>() / static_cast<double>(want->c2_pf), 1, 1e-9);
  // The anode sees R1 through the chain matrix with that pair.
  const test::LongComplex zin = test::anode_impedance({3.5L,
                                                       load["c1_pf"].get<double>(),
                                                       r["l1_uh"].get<double>(),
                                                       load["c2_pf"].get<double>(),
                                                       r["l2_uh"].get<double>(),
                                                       200,
                                                       {70, 20}});
  EXPECT_LT(test::off_resistance(zin, r["r1_ohm"].get<double>()), 1e-9L);

  const test::Run text =
      test::run(test::joined({"range"}, reference_with({"--load-file", seventy_j20()})));
  EXPECT_NE(text.out.find("The load measured in"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("SWR 1.6058 around R3 50 ohms"), std::string::npos) << text.out;
}

// design solves the network into the load at F and each harmonic into its
// own: the file reaches 7.5 MHz, so the 2nd harmonic is in and 3 to 5 are
// left out.
TEST_F(LoadFile, DesignSolvesTheNetworkIntoTheLoadAtEachFrequency) {
  const std::string antenna =
      file("dipole.s1p",
           "# MHz Z RI R 50\n3.0 1.0 -0.4\n3.5 1.4 0.4\n4.0 1.8 0.9\n7.0 8 10\n7.5 6 -12\n");
  const ordered_json d =
      test::json_of(test::joined({"design"}, reference_with({"--load-file", antenna})));
  const ordered_json& m = d["measured_load"];
  EXPECT_NEAR(m["r_ohm"].get<double>(), 70, 1e-12);
  EXPECT_NEAR(m["x_ohm"].get<double>(), 20, 1e-12);
  EXPECT_EQ(m["span_mhz"]["max"], 7.5);
  EXPECT_EQ(m["harmonics_left_out"], ordered_json::parse("[3, 4, 5]"));
  ASSERT_EQ(d["network"]["harmonics"].size(), 1u);
  EXPECT_EQ(d["network"]["harmonics"][0]["n"], 2);

  const ordered_json& v = d["values"];
  const auto ladder = [&](long double f, test::LongComplex load) {
    return test::Ladder{f,
                        v["c1_pf"].get<double>(),
                        v["l1_uh"].get<double>(),
                        v["c2_pf"].get<double>(),
                        v["l2_uh"].get<double>(),
                        200,
                        load};
  };
  const test::LongComplex zin = test::anode_impedance(ladder(3.5L, {70, 20}));
  EXPECT_NEAR(d["network"]["z_in"]["r_ohm"].get<double>(), static_cast<double>(zin.real()),
              1e-9 * std::abs(zin));
  EXPECT_NEAR(d["network"]["z_in"]["x_ohm"].get<double>(), static_cast<double>(zin.imag()),
              1e-9 * std::abs(zin));
  // The 2nd harmonic into 400 + j500 at 7 MHz, for equal anode voltage.
  const long double gain_f = std::abs(test::voltage_gain(ladder(3.5L, {70, 20})));
  const long double gain_2f = std::abs(test::voltage_gain(ladder(7, {400, 500})));
  EXPECT_NEAR(d["network"]["harmonics"][0]["equal_voltage_db"].get<double>(),
              20 * std::log10(static_cast<double>(gain_f / gain_2f)), 1e-9);

  const test::Run text =
      test::run(test::joined({"design"}, reference_with({"--load-file", antenna})));
  EXPECT_NE(text.out.find("left out: 3, 4, 5, beyond the 7.5 MHz the load's file reaches"),
            std::string::npos)
      << text.out;
}

TEST_F(LoadFile, SweepTakesTheLoadAtEachFrequencyAndOnlyWithinTheFile) {
  const std::string antenna = seventy_j20();
  const ordered_json s = test::json_of(test::joined(
      {"sweep"},
      reference_with({"--from", "3.35", "--to", "3.65", "--points", "4", "--load-file", antenna})));
  EXPECT_EQ(s["inputs"]["load_file"], antenna);
  const ordered_json v = test::design_json_of(test::reference_inputs())["values"];
  for (const ordered_json& p : s["points"]) {
    const long double f = p["f_mhz"].get<double>();
    const test::LongComplex z = test::anode_impedance({f,
                                                       v["c1_pf"].get<double>(),
                                                       v["l1_uh"].get<double>(),
                                                       v["c2_pf"].get<double>(),
                                                       v["l2_uh"].get<double>(),
                                                       200,
                                                       {70, 20}});
    EXPECT_NEAR(p["r_ohm"].get<double>(), static_cast<double>(z.real()), 1e-9 * std::abs(z)) << f;
    EXPECT_NEAR(p["x_ohm"].get<double>(), static_cast<double>(z.imag()), 1e-9 * std::abs(z)) << f;
  }
  // The default span, F/1.1 to 1.1 F, reaches beyond 3.3 to 3.7 MHz.
  const std::string refused =
      test::expect_usage_error(test::joined({"sweep"}, reference_with({"--load-file", antenna})));
  EXPECT_TRUE(refused.starts_with("pilnet: --load-file: '")) << refused;
  EXPECT_TRUE(refused.ends_with(
      "' covers 3.3 to 3.7 MHz, not the swept 3.18181818 MHz; a load is not extrapolated\n"))
      << refused;
}

// parts: at each band's edges and centre the one load the file holds there,
// in place of R3 and the circle. 50 ohms measured builds the sheet of R3
// alone: the same coils, and R3's own C1 and C2 at every edge.
TEST_F(LoadFile, FiftyOhmsMeasuredBuildsTheSheetOfR3Alone) {
  const Words sheet{"parts", "400", "2000", "50", "135", "60", "200", "--only", "80,40"};
  const ordered_json r3 = test::json_of(sheet);
  const ordered_json measured = test::json_of(test::joined(sheet, {"--load-file", fifty_ohms()}));
  EXPECT_EQ(measured["inputs"]["load_file"], fifty_ohms());
  EXPECT_FALSE(measured["inputs"].contains("steps"));
  ASSERT_EQ(measured["bands"].size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const ordered_json &a = r3["bands"][i], &b = measured["bands"][i];
    SCOPED_TRACE(a["band"].get<std::string>());
    for (const char* key : {"l1_uh", "l2_uh", "theta_deg"}) EXPECT_EQ(b[key], a[key]) << key;
    for (const char* edge : {"low", "centre", "high"}) {
      for (const char* key : {"f_mhz", "c1_pf", "tune_pf", "c2_pf", "stress"}) {
        EXPECT_EQ(b["edges"][edge][key], a["edges"][edge][key]) << edge << " " << key;
      }
    }
    EXPECT_EQ(b["loads"], 3);  // one load an edge, no circle
    EXPECT_EQ(b["unmatched"], 0);
  }
}

// 70 + j20 ohms at every frequency of 80 m: each edge's pair is one of those
// the tests' own solver finds with the band's coils.
TEST_F(LoadFile, PartsMatchesTheMeasuredLoadAtEachEdge) {
  const std::string antenna = file("wide.s1p", "# MHz Z RI R 50\n3.0 1.4 0.4\n4.5 1.4 0.4\n");
  const ordered_json j = test::json_of(
      {"parts", "400", "2000", "50", "135", "60", "200", "--only", "80", "--load-file", antenna});
  const ordered_json& band = j["bands"][0];
  for (const char* edge : {"low", "centre", "high"}) {
    SCOPED_TRACE(edge);
    const ordered_json& e = band["edges"][edge];
    ASSERT_FALSE(e["c1_pf"].is_null());
    const std::vector<test::Pair> pairs = test::matching_pairs({e["f_mhz"].get<double>(),
                                                                0,
                                                                band["l1_uh"].get<double>(),
                                                                0,
                                                                band["l2_uh"].get<double>(),
                                                                200,
                                                                {70, 20}},
                                                               5000);
    const auto same = [&](const test::Pair& p) {
      return std::abs(static_cast<double>(p.c1_pf) / e["c1_pf"].get<double>() - 1) < 1e-9 &&
             std::abs(static_cast<double>(p.c2_pf) / e["c2_pf"].get<double>() - 1) < 1e-9;
    };
    EXPECT_TRUE(std::any_of(pairs.begin(), pairs.end(), same)) << e;
  }
}

// THETA raised for the tune capacitor's MIN is raised for the measured load,
// not for R3: on 10 m, 70 + j20 ohms at the high edge is the load that sets
// it, and needs just the 10 pF of MIN there.
TEST_F(LoadFile, ThetaIsRaisedForTheMeasuredLoad) {
  const std::string antenna = file("to30.s1p", "# MHz Z RI R 50\n3.0 1.4 0.4\n30.0 1.4 0.4\n");
  const ordered_json band =
      test::json_of({"parts", "400", "2000", "50", "135", "60", "200", "--only", "10", "--cout",
                     "12", "--tune", "10-250", "--load-file", antenna})["bands"][0];
  EXPECT_TRUE(band["theta_raised"].get<bool>());
  EXPECT_NEAR(band["theta_binding"]["r_ohm"].get<double>(), 70, 1e-9);
  EXPECT_EQ(band["theta_binding"]["phase_deg"], nullptr);
  double least = INFINITY;
  for (const char* edge : {"low", "centre", "high"}) {
    least = std::min(least, band["edges"][edge]["tune_pf"].get<double>());
  }
  EXPECT_GE(least, 10);
  EXPECT_LT(least, 10.005);
}

// Each harmonic into the file's load where it reaches: 50 ohms up to 8 MHz
// gives 80 m's 2nd harmonic as R3 does, and leaves the 3rd to 5th out, flagged.
TEST_F(LoadFile, PartsLeavesOutTheHarmonicsBeyondTheFile) {
  const std::string to_8 = file("to8.s1p", "# MHz S RI R 50\n3.0 0 0\n8.0 0 0\n");
  const Words sheet{"parts", "400",    "2000", "50",           "135", "60",
                    "200",   "--only", "80",   "--conduction", "210"};
  const ordered_json r3 = test::json_of(sheet)["bands"][0];
  const ordered_json b = test::json_of(test::joined(sheet, {"--load-file", to_8}))["bands"][0];
  const ordered_json& flags = b["flags"];
  EXPECT_NE(std::find(flags.begin(), flags.end(), "harmonics_left_out"), flags.end()) << flags;
  for (const char* edge : {"low", "centre", "high"}) {
    SCOPED_TRACE(edge);
    const ordered_json& levels = b["edges"][edge]["harmonics_dbc"];
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[0]["dbc"], r3["edges"][edge]["harmonics_dbc"][0]["dbc"]);
    for (std::size_t n = 1; n < 4; ++n) EXPECT_EQ(levels[n]["dbc"], nullptr) << n + 2;
  }
  const test::Run text = test::run(test::joined(sheet, {"--load-file", to_8}));
  EXPECT_NE(text.out.find("left out    left out    left out"), std::string::npos) << text.out;
}

// The 2nd harmonic into the file's load at twice the edge's frequency, 200 +
// j300 ohms, not into the 50 ohms at the edge: its level differs from R3's by
// the difference of the two attenuations, each from the chain matrices with
// the edge's C1 and C2.
TEST_F(LoadFile, PartsTakesEachHarmonicIntoTheLoadAtIt) {
  const std::string two_loads =
      file("two.s1p", "# MHz Z RI R 50\n3.0 1 0\n4.5 1 0\n6.5 4 6\n8.5 4 6\n");
  const Words sheet{"parts", "400",    "2000", "50",           "135", "60",
                    "200",   "--only", "80",   "--conduction", "210"};
  const ordered_json r3 = test::json_of(sheet)["bands"][0];
  const ordered_json b = test::json_of(test::joined(sheet, {"--load-file", two_loads}))["bands"][0];
  const ordered_json& low = b["edges"]["low"];
  const long double f = low["f_mhz"].get<double>();
  const auto transfer = [&](long double at, test::LongComplex load) {
    const test::Ladder l{at,
                         low["c1_pf"].get<double>(),
                         b["l1_uh"].get<double>(),
                         low["c2_pf"].get<double>(),
                         b["l2_uh"].get<double>(),
                         200,
                         load};
    return std::abs(test::voltage_gain(l) * test::anode_impedance(l));
  };
  const auto db = [](long double x) { return 20 * std::log10(static_cast<double>(x)); };
  const double into_r3 = db(transfer(f, {50, 0}) / transfer(2 * f, {50, 0}));
  const double into_file = db(transfer(f, {50, 0}) / transfer(2 * f, {200, 300}));
  const double r3_dbc = r3["edges"]["low"]["harmonics_dbc"][0]["dbc"].get<double>();
  EXPECT_NEAR(low["harmonics_dbc"][0]["dbc"].get<double>(), r3_dbc + into_r3 - into_file, 1e-9);
  EXPECT_GT(std::abs(into_r3 - into_file), 1);
}

TEST_F(LoadFile, PartsRefusesABandTheFileDoesNotCover) {
  const Words sheet{"parts", "400", "2000", "50", "135", "60", "200", "--load-file", seventy_j20()};
  EXPECT_TRUE(test::expect_usage_error(sheet).ends_with(
      "' covers 3.3 to 3.7 MHz, not the 160 m band's 1.8 MHz; a load is not extrapolated: "
      "choose the bands it covers with --only\n"));
  // 80 m reaches 4 MHz, beyond the file.
  EXPECT_NE(test::expect_usage_error(test::joined(sheet, {"--only", "80"}))
                .find("not the 80 m band's 4 MHz"),
            std::string::npos);
  EXPECT_EQ(test::expect_usage_error(test::joined(sheet, {"--steps", "8"})),
            "pilnet: --load-file excludes --steps\n");
}

// A file's name is the system's bytes, not always UTF-8: the JSON that
// names it stays JSON, each byte that is not UTF-8 written as U+FFFD.
TEST_F(LoadFile, ANameThatIsNoUtf8StillGivesJson) {
  const std::string named = file("antenna\xff.s1p", "# MHz Z RI R 50\n3.3 1 0\n3.7 1 0\n");
  for (const char* command : {"design", "sweep", "range"}) {
    SCOPED_TRACE(command);
    Words args = test::joined({command}, reference_with({"--load-file", named}));
    if (std::string(command) == "sweep")
      args = test::joined(args, {"--from", "3.4", "--to", "3.6"});
    const ordered_json j = test::json_of(args);
    const std::string written = j["inputs"]["load_file"];
    EXPECT_TRUE(written.ends_with("antenna\xef\xbf\xbd.s1p")) << written;
  }
}

// Every file that cannot serve, in one line: what cannot be read at all has
// its own exit status, what holds no Touchstone or no load is a usage error
// naming the line.
TEST_F(LoadFile, AFileThatCannotServeIsRefusedInOneLine) {
  struct Case {
    const char* what;
    std::string path;
    int code;
    std::string says;
  };
  fs::create_directory(dir_.path() / "folder.s1p");
  const Case cases[] = {
      {"missing", (dir_.path() / "none.s1p").string(), cli::kExitNoInput,
       "cannot be read: No such file or directory"},
      {"a folder", (dir_.path() / "folder.s1p").string(), cli::kExitNoInput,
       "cannot be read: Is a directory"},
      {"not a Touchstone name", file("antenna.txt", "# MHz S RI R 50\n3.5 0 0\n"), cli::kExitUsage,
       "does not end in .s1p, .s2p or .ts"},
      {"too few numbers", file("short.s1p", "# MHz S RI R 50\n3.0 0 0\n3.5 0.1\n4.0 0 0\n"),
       cli::kExitUsage, "' line 3: '3.5': too few numbers for this frequency"},
      {"an open", file("open.s1p", "! open\n# MHz S RI R 50\n3.0 0 0\n\n3.5 1 0\n4.0 0 0\n"),
       cli::kExitUsage, "' line 5: S11 of 1 is an open, which is no load"},
      {"F beyond the file", file("high.s1p", "# MHz S RI R 50\n7.0 0 0\n7.3 0 0\n"),
       cli::kExitUsage, "covers 7 to 7.3 MHz, not "},
  };
  for (const Case& c : cases) {
    for (const char* command : {"design", "range", "sweep"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + command);
      const test::Run r =
          test::run(test::joined({command}, reference_with({"--load-file", c.path})));
      EXPECT_EQ(r.code, c.code);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(test::lines_of(r.err).size(), 1u) << r.err;
      EXPECT_TRUE(r.err.starts_with("pilnet: ")) << r.err;
      EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
  }
  // The circle and a load in its place exclude each other.
  EXPECT_EQ(test::expect_usage_error(test::joined(
                {"range"}, reference_with({"--load-file", fifty_ohms(), "--swr", "2"}))),
            "pilnet: --load-file excludes --swr\n");
}

}  // namespace
}  // namespace pilnet
