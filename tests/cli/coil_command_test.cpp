// `coil`: a wound coil's figures as text and JSON, its wire and pitch each way
// they are given, its resistance never below the wire's, and its usage
// errors.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "tests/cli/run_command.hpp"

namespace pilnet {
namespace {

using nlohmann::ordered_json;
using test::joined;
using test::json_of;
using test::run;
using Words = std::vector<std::string>;

// The reference design's L1 at its frequency on a 75 mm form.
const Words kL1{"coil", "32.15", "3.5", "--diameter", "75"};

TEST(CoilCommand, EveryUsageErrorIsOneLineNamingItsCause) {
  const struct {
    Words args;
    std::string names;
  } cases[] = {
      {{"coil", "32.15", "3.5", "--wire", "2.6"}, "--diameter is required"},
      {kL1, "--awg or --wire is required"},
      {joined(kL1, {"--awg", "14", "--wire", "2"}), "excludes"},
      {joined(kL1, {"--wire", "2", "--pitch", "4", "--spacing", "2"}), "excludes"},
      {joined(kL1, {"--wire", "2", "--spacing", "0.5"}), "the turns overlap"},
      {joined(kL1, {"--wire", "2", "--pitch", "1.9"}), "pitch 1.9 mm"},
      {joined(kL1, {"--wire", "75"}), "no room inside the winding"},
      {{"coil", "1e6", "3.5", "--diameter", "75", "--wire", "2.6"},
       "coil: the inductance needs more than 120 turns a section, beyond the coil's field model: "
       "take a larger form or a closer pitch (1e+06 uH; D 75 mm"},
      {{"coil", "100", "0.05", "--diameter", "20", "--awg", "30"}, "more than 120 turns"},
      {{"coil", "3.94", "3.5", "--diameter", "5", "--wire", "1e-30"},
       "coil: the form is more than 20000 times the wire's diameter, beyond the coil's field "
       "model"},
      {{"coil", "1e-9", "3.5", "--diameter", "75", "--wire", "2.6"},
       "coil: no number of turns from 0.25 to 10000 winds the inductance on this form (1e-09 uH"},
      // A quarter turn of a metre's form already resonates below 300 MHz.
      {{"coil", "1", "300", "--diameter", "1000", "--wire", "2"},
       "coil: no winding on this form gives the inductance below its self-resonance at F (1 uH"},
      {{"coil", "0", "3.5", "--diameter", "75", "--wire", "2.6"}, "L_UH: '0' is not above 0"},
      {{"coil", "-1", "3.5", "--diameter", "75", "--wire", "2.6"}, "L_UH: '-1'"},
      {{"coil", "abc", "3.5", "--diameter", "75", "--wire", "2.6"}, "L_UH: 'abc' is not a number"},
      {{"coil", "32", "0", "--diameter", "75", "--wire", "2.6"}, "F_MHZ: '0' is not from 0.001"},
      {{"coil", "32", "1001", "--diameter", "75", "--wire", "2.6"}, "F_MHZ"},
      {{"coil", "32", "--diameter", "75", "--wire", "2.6"}, "F_MHZ is required"},
      {joined(kL1, {"--wire", "2.6", "7"}), "'7' is one argument too many"},
      {joined(kL1, {"--wire", "0"}), "--wire: '0' is not above 0"},
      {joined(kL1, {"--wire", "1e-400"}), "--wire: '1e-400' is not above 0"},
      {{"coil", "32.15", "3.5", "--diameter", "-75", "--wire", "2.6"}, "--diameter: '-75'"},
      {joined(kL1, {"--awg", "41"}), "--awg: '41' is not a whole number from 0 to 40"},
      {joined(kL1, {"--awg", "-1"}), "--awg: '-1'"},
      {joined(kL1, {"--awg", "14.5"}), "--awg: '14.5'"},
      {joined(kL1, {"--wire", "2.6", "--spacing", "0"}), "--spacing: '0' is not above 0"},
      {joined(kL1, {"--wire", "2.6", "--current", "-1"}), "--current: '-1' is below 0"},
      {joined(kL1, {"--wire", "2.6", "--current"}), "--current needs a value"},
      {joined(kL1, {"--wire", "2.6", "--wire", "2"}), "--wire is given more than once"},
      {joined(kL1, {"--wire", "2.6", "--json=1"}), "--json takes no value"},
      {joined(kL1, {"--wire", "2.6", "--l1-coil", "75:2mm"}), "is not an option of coil"},
  };
  for (const auto& c : cases) {
    const std::string line = test::expect_usage_error(c.args);
    EXPECT_NE(line.find(c.names), std::string::npos) << line;
  }
}

TEST(CoilCommand, WithoutACurrentThereIsNoLoss) {
  const ordered_json j = json_of(joined(kL1, {"--wire", "2.6"}));
  EXPECT_TRUE(j["inputs"]["current_a"].is_null());
  EXPECT_TRUE(j["loss_w"].is_null());
  EXPECT_EQ(j["flags"], ordered_json::array());
}

TEST(CoilCommand, TheWireAndThePitchEachWayTheyAreGiven) {
  const struct {
    Words options;
    double wire_mm, pitch_mm;
  } cases[] = {
      {{"--wire", "2.6"}, 2.6, 5.2},                           // two wire diameters by default
      {{"--awg", "14"}, 1.628, 2 * 1.628},                     // AWG 14 is 1.628 mm
      {{"--awg", "010", "--spacing", "3"}, 2.588, 3 * 2.588},  // gauge 10, in decimal
      {{"--wire", "2.6", "--pitch", "4"}, 2.6, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.options));
    const ordered_json in = json_of(joined(kL1, c.options))["inputs"];
    EXPECT_NEAR(in["wire_mm"].get<double>(), c.wire_mm, 5e-4);
    EXPECT_NEAR(in["pitch_mm"].get<double>(), c.pitch_mm, 1.5e-3);
    EXPECT_EQ(in["l_uh"], 32.15);
    EXPECT_EQ(in["f_mhz"], 3.5);
    EXPECT_EQ(in["diameter_mm"], 75);
  }
}

TEST(CoilCommand, TheWorkedExampleGivesLAtFAgreesWithWheelerAndNamesItsLoss) {
  const ordered_json j = json_of(joined(kL1, {"--wire", "2.6", "--current", "2.3"}));
  // Wound so that the apparent inductance at F is the one asked for.
  EXPECT_NEAR(j["l_apparent_uh"].get<double>() / 32.15, 1, 1e-9);
  // Wheeler's formula for a single-layer coil, L = D^2 N^2 / (18 D + 40 l) uH
  // with D and l in inches (Proc. IRE 16, 1928, p. 1398), within 1 % for
  // 0.4 < l/D < 3 of the inductance at low frequency: here l/D is about 2.5.
  const double n = j["turns"], l_in = j["length_mm"].get<double>() / 25.4, d_in = 75 / 25.4;
  EXPECT_NEAR(j["length_mm"].get<double>(), n * 5.2, 1e-9);
  EXPECT_NEAR(d_in * d_in * n * n / (18 * d_in + 40 * l_in) / j["l_low_frequency_uh"].get<double>(),
              1, 0.01);
  // Far below its resonance the current crowding to the inside of the
  // winding takes the inductance a little below the low-frequency figure.
  EXPECT_LT(j["l_apparent_uh"].get<double>(), j["l_low_frequency_uh"].get<double>());
  // The nearest quarter turn.
  const double quarter = j["turns_quarter"];
  EXPECT_EQ(std::fmod(quarter * 4, 1), 0);
  EXPECT_LE(std::abs(quarter - n), 0.125);
  EXPECT_EQ(j["l_quarter_uh"].get<double>() > 32.15, quarter > n);
  EXPECT_NEAR(j["length_over_diameter"].get<double>(), n * 5.2 / 75, 1e-12);
  EXPECT_NEAR(j["wire_length_m"].get<double>(), n * std::hypot(std::numbers::pi * 75, 5.2) / 1000,
              1e-12);
  EXPECT_NEAR(j["q"].get<double>(),
              2 * std::numbers::pi * 3.5 * 32.15 / j["r_apparent_ohm"].get<double>(), 1e-6);
  // The lumped self-capacitance resonates the low-frequency inductance at
  // the self-resonance.
  EXPECT_NEAR(
      j["srf_mhz"].get<double>(),
      1e3 / (2 * std::numbers::pi *
             std::sqrt(j["l_low_frequency_uh"].get<double>() * j["c_self_pf"].get<double>())),
      1e-9);
  EXPECT_GT(j["srf_mhz"].get<double>(), 3.5);
  EXPECT_EQ(j["inputs"]["current_a"], 2.3);
  EXPECT_NEAR(j["loss_w"].get<double>(), 2.3 * 2.3 * j["r_apparent_ohm"].get<double>(), 1e-12);
}

// The resistance is never below the wire's to direct current, rho l / (pi
// d^2 / 4) with annealed copper's 1.72e-8 ohm m, down to AWG 40 at 1 kHz,
// where the skin depth is 2 mm and the two nearly meet; and there is a Q
// below the self-resonance the coil is wound under.
TEST(CoilCommand, TheResistanceIsNeverBelowTheWiresAndTheQIsBelowTheResonance) {
  const Words cases[] = {
      {"coil", "1e4", "0.001", "--diameter", "1000", "--awg", "40"},
      {"coil", "32.15", "3.5", "--diameter", "75", "--wire", "2.6"},
      {"coil", "0.5", "28", "--diameter", "150", "--wire", "6.35"},
      {"coil", "5", "14", "--diameter", "30", "--awg", "22", "--spacing", "1"},
      {"coil", "0.05", "150", "--diameter", "10", "--awg", "18"},
  };
  for (const Words& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const ordered_json j = json_of(args);
    const double d_m = j["inputs"]["wire_mm"].get<double>() * 1e-3;
    const double r_dc =
        1.72e-8 * j["wire_length_m"].get<double>() / (std::numbers::pi * d_m * d_m / 4);
    EXPECT_NEAR(j["r_dc_ohm"].get<double>() / r_dc, 1, 1e-12);
    EXPECT_GE(j["r_apparent_ohm"].get<double>(), r_dc);
    EXPECT_GT(j["srf_mhz"].get<double>(), j["f_mhz"].get<double>());
    ASSERT_TRUE(j["q"].is_number());
  }
  // 166.7 m of AWG 40 is 572 ohms, which the thin-wire skin formula took to 7.9.
  const ordered_json thin = json_of(cases[0]);
  EXPECT_NEAR(thin["r_dc_ohm"].get<double>(), 572.4, 0.05);
}

TEST(CoilCommand, TheTextGivesTheFiguresOfTheJson) {
  const Words args = joined(kL1, {"--awg", "10", "--current", "2.3"});
  const ordered_json j = json_of(args);
  const test::Run r = run(args);
  ASSERT_EQ(r.code, 0) << r.err;
  for (const std::string& part :
       {std::string("Coil of 32.15 uH at 3.5 MHz"), std::string("(AWG 10)"),
        "Turns              " + fmt::format("{:.2f}", j["turns"].get<double>()),
        std::string("Loss               ")}) {
    EXPECT_NE(r.out.find(part), std::string::npos) << part << " not in\n" << r.out;
  }
}

}  // namespace
}  // namespace pilnet
