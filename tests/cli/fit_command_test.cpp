// pilnet fit end to end: sweeps of misbuilt tanks written by the tests' own
// chain matrices into files as an analyser's program writes them, fitted at
// the command line, the values recovered and what to change checked on the
// same chain matrices; what is not a fit said so, and every file that cannot
// be fitted refused in one line naming it, its line and what is wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/exit_codes.hpp"
#include "tests/analysis/measured_tank.hpp"
#include "tests/analysis/reference_ladder.hpp"
#include "tests/cli/file_fixture.hpp"
#include "tests/cli/run_command.hpp"

namespace pilnet {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using Words = std::vector<std::string>;

std::string full(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

class Fit : public test::FileFixture {
 protected:
  // The reference design's tank built with L1 and C1 off by these factors
  // and coils of Q q, swept over 2.5 to 5 MHz as an analyser writes it: in
  // hertz, real and imaginary, one point a line.
  std::string misbuilt(double l1_times, double c1_times, double q) {
    const analysis::TankSweep s =
        test::measured_tank(test::misbuilt_reference(l1_times, c1_times, q), {2.5, 5, 201});
    std::string text = "! misbuilt tank\n# Hz S RI R 50\n";
    for (const analysis::OutputPoint& p : s.points) {
      text += full(p.f_mhz * 1e6) + " " + full(p.s11.real()) + " " + full(p.s11.imag()) + "\n";
    }
    return file("tank.s1p", text);
  }
};

Words fit_of(const std::string& file, const Words& more = {}) {
  return test::joined(test::joined({"fit", file}, test::reference_inputs()), more);
}

TEST_F(Fit, RecoversTheMisbuiltTankAndSaysTheFixIsTheCoil) {
  const std::string tank = misbuilt(1.5, 0.8, 150);
  const ordered_json j = test::json_of(fit_of(tank));
  EXPECT_EQ(j["flags"], ordered_json::array());
  EXPECT_EQ(j["points"], 201);
  const ordered_json& ratio = j["ratio"];
  EXPECT_NEAR(ratio["l1"].get<double>(), 1.5, 1.5e-3);
  EXPECT_NEAR(ratio["c1"].get<double>(), 0.8, 0.8e-3);
  EXPECT_NEAR(ratio["c2"].get<double>(), 1, 1e-3);
  EXPECT_NEAR(ratio["l2"].get<double>(), 1, 1e-3);
  EXPECT_NEAR(ratio["q"].get<double>(), 0.75, 0.75e-3);
  EXPECT_NEAR(j["fitted"]["q"].get<double>(), 150, 0.15);
  EXPECT_LT(j["residual_rms"].get<double>(), 1e-9);
  // With half as much L1 again, no pair of capacitors brings the anode back
  // to R1: the tests' own solver finds none either.
  EXPECT_EQ(j["match"], nullptr);
  const ordered_json& f = j["fitted"];
  EXPECT_FALSE(test::matching_pair({3.5L,
                                    0,
                                    f["l1_uh"].get<double>(),
                                    0,
                                    f["l2_uh"].get<double>(),
                                    f["q"].get<double>(),
                                    {50, 0}},
                                   5000, j["design"]["c2_pf"].get<double>()));
  const test::Run text = test::run(fit_of(tank));
  EXPECT_NE(text.out.find("No setting of C1 and C2 matches R1 at F with the fitted coils: the "
                          "fix is the\n  coil."),
            std::string::npos)
      << text.out;
}

TEST_F(Fit, GivesTheCapacitorsThatMatchWithTheFittedCoils) {
  const ordered_json j = test::json_of(fit_of(misbuilt(1.3, 0.8, 150)));
  ASSERT_NE(j["match"], nullptr);
  const ordered_json& f = j["fitted"];
  const double c1 = j["match"]["c1_pf"].get<double>(), c2 = j["match"]["c2_pf"].get<double>();
  // The anode sees R1 through the fitted coils with that pair, by the chain matrix.
  const test::LongComplex zin = test::anode_impedance({3.5L,
                                                       c1,
                                                       f["l1_uh"].get<double>(),
                                                       c2,
                                                       f["l2_uh"].get<double>(),
                                                       f["q"].get<double>(),
                                                       {50, 0}});
  EXPECT_LT(test::off_resistance(zin, 5000), 1e-9L);
  const test::Run text = test::run(fit_of(misbuilt(1.3, 0.8, 150)));
  EXPECT_NE(text.out.find("match R1 at F\n  with the fitted coils."), std::string::npos)
      << text.out;
}

// A Q for each coil, and the turns a wound L1's tap must move by: L1 fitted
// 1.3 times the design's has turns to take off.
TEST_F(Fit, FitsAQForEachCoilAndGivesTheTapChange) {
  const ordered_json j =
      test::json_of(fit_of(misbuilt(1.3, 0.8, 150), {"--q-each", "--l1-coil", "75:2.6mm:2"}));
  for (const char* record : {"design", "fitted", "ratio", "std_error"}) {
    EXPECT_TRUE(j[record].contains("q_l1") && j[record].contains("q_l2")) << record;
    EXPECT_FALSE(j[record].contains("q")) << record;
  }
  EXPECT_NEAR(j["fitted"]["q_l2"].get<double>(), 150, 0.15);
  EXPECT_EQ(j["inputs"]["q_each"], true);
  const ordered_json& tap = j["taps"]["l1"];
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(j["taps"]["l2"], nullptr);
  EXPECT_LT(tap["turns_change"].get<double>(), -1);
  EXPECT_GT(tap["turns_now"].get<double>(), tap["turns_wanted"].get<double>());
  const test::Run text =
      test::run(fit_of(misbuilt(1.3, 0.8, 150), {"--q-each", "--l1-coil", "75:2.6mm:2"}));
  EXPECT_NE(text.out.find("take off"), std::string::npos) << text.out;
}

TEST_F(Fit, WhatIsNotAFitIsSaidSoAndNotReportedAsOne) {
  const std::string tank = misbuilt(1.5, 0.8, 150);
  // One point in the window: far too few for five values.
  const ordered_json j = test::json_of(fit_of(tank, {"--from", "3.5", "--to", "3.51"}));
  EXPECT_EQ(j["flags"], ordered_json::parse(R"(["window_too_narrow"])"));
  for (const char* key : {"fitted", "ratio", "std_error", "residual_rms", "network", "match"}) {
    EXPECT_EQ(j[key], nullptr) << key;
  }
  EXPECT_EQ(j["points"], 1);
  const test::Run text = test::run(fit_of(tank, {"--from", "3.5", "--to", "3.51"}));
  EXPECT_EQ(text.code, 0);
  EXPECT_NE(text.out.find("Not a fit, so nothing is reported as fitted:\n  too few points"),
            std::string::npos)
      << text.out;
  EXPECT_EQ(text.out.find("What to change"), std::string::npos);
}

// Each file the fit cannot take: one line, the file, its line and what is
// wrong; a file that cannot be read at all has its own exit status.
TEST_F(Fit, AFileThatCannotBeFittedIsRefusedAtItsLine) {
  struct Case {
    const char* what;
    std::string name, text;
    int code;
    std::string says;
  };
  const Case cases[] = {
      {"a second option line", "second.s1p", "# MHz S RI R 50\n3.5 0 0\n# GHz S RI R 50\n3.6 0 0\n",
       cli::kExitUsage,
       "' line 3: 'GHz S RI R 50': a second option line that differs from the first"},
      {"an unknown unit", "unit.s1p", "! a\n# THz S RI R 50\n3.5 0 0\n", cli::kExitUsage,
       "' line 2: 'THz': unknown frequency unit"},
      {"too few numbers", "few.s1p", "# MHz S RI R 50\n3.5 0 0\n3.6 0.1\n3.7 0 0\n",
       cli::kExitUsage, "' line 3: '3.6': too few numbers for this frequency"},
      {"frequencies not increasing", "order.s1p", "# MHz S RI R 50\n3.5 0 0\n\n3.4 0 0\n",
       cli::kExitUsage, "' line 4: '3.4': frequencies not increasing"},
      {"no data", "empty.s1p", "! nothing\n# MHz S RI R 50\n", cli::kExitUsage,
       "' line 2: no data: not one frequency"},
      {"NaN", "nan.s1p", "# MHz S RI R 50\n3.5 0 0\n3.6 nan 0\n", cli::kExitUsage,
       "' line 3: 'nan': not a finite number"},
      {"a name of no Touchstone", "tank.txt", "# MHz S RI R 50\n3.5 0 0\n", cli::kExitUsage,
       "' does not end in .s1p, .s2p or .ts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::Run r = test::run(fit_of(file(c.name, c.text)));
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(test::lines_of(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find(c.name + c.says), std::string::npos) << r.err;
  }
  fs::create_directory(dir_.path() / "folder.s1p");
  std::vector<fs::path> unreadable{dir_.path() / "none.s1p", dir_.path() / "folder.s1p"};
  // A file without read permission, where the permissions hold (not for root).
  const fs::path locked = file("locked.s1p", "# MHz S RI R 50\n3.5 0 0\n");
  fs::permissions(locked, fs::perms::none);
  if (!std::ifstream(locked)) unreadable.push_back(locked);
  for (const fs::path& path : unreadable) {
    const test::Run r = test::run(fit_of(path.string()));
    EXPECT_EQ(r.code, cli::kExitNoInput) << path;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(test::lines_of(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find(path.filename().string() + "' cannot be read: "), std::string::npos)
        << r.err;
  }
}

}  // namespace
}  // namespace pilnet
