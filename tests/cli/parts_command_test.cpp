// `pilnet parts`: the JSON contract, CSV and text of the build sheet, the
// worked example, and its usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/analysis/reference_ladder.hpp"
#include "tests/cli/parts_example.hpp"
#include "tests/cli/run_command.hpp"

namespace pilnet {
namespace {

using nlohmann::ordered_json;
using test::joined;
using test::json_of;
using test::run;
using Words = std::vector<std::string>;

const Words& kReference = test::kPartsReference;
const Words& kExample = test::kPartsExample;

// The options as the JSON reports them; its keys are held by its schema.
TEST(PartsCommand, JsonNamesItsOptionsAndNullsThoseNotGiven) {
  const ordered_json j = json_of(joined(kExample, {"--conduction", "210"}));
  EXPECT_EQ(j["inputs"]["tune_pf"], ordered_json::parse(R"({"min": 10.0, "max": 250.0})"));
  EXPECT_EQ(j["inputs"]["headroom_pf"], 0.0);
  EXPECT_EQ(j["inputs"]["max_q"], 25.0);
  EXPECT_EQ(j["inputs"]["steps"], 36);
  EXPECT_EQ(j["inputs"]["conduction_deg"], 210.0);
  ASSERT_EQ(j["bands"].size(), 10u);
  const ordered_json& band = j["bands"][0];
  ASSERT_EQ(band["harmonics_dbc"].size(), 4u);
  EXPECT_TRUE(band["theta_binding"].is_null());  // 160 m keeps THETA as given
  EXPECT_EQ(j["bands"][9]["theta_binding"]["edge"], "high");
  ASSERT_EQ(j["padders"].size(), 1u);
  EXPECT_EQ(j["padders"][0]["bands"], ordered_json::array({"160"}));
  EXPECT_EQ(j["buy_bands"].size(), 10u);
  EXPECT_EQ(j["left_out"], ordered_json::array());

  // Without the ranges and the angle, their keys are there and null.
  const ordered_json plain = json_of(kReference);
  for (const char* key : {"tune_pf", "load_pf", "conduction_deg"}) {
    EXPECT_TRUE(plain["inputs"][key].is_null()) << key;
  }
  for (const ordered_json& b : plain["bands"]) {
    EXPECT_FALSE(b["theta_raised"]);
    EXPECT_TRUE(b["tune_padder_pf"].is_null() && b["load_padder_pf"].is_null());
    EXPECT_TRUE(b["harmonics_dbc"].is_null());
  }
}

// Every edge's pair presents R1 = V^2 / 2P through the tests' own ladder with
// the band's coils; every band's tune variable keeps to its MIN over all its
// loads, and a raised band's least tune capacitance is the MIN, to within
// the thousandth of a degree of THETA.
TEST(PartsCommand, EdgesPresentR1AndARaisedBandJustReachesTheTuneMinimum) {
  const ordered_json j = json_of(kExample);
  int raised = 0;
  for (const ordered_json& band : j["bands"]) {
    SCOPED_TRACE(band["band"].get<std::string>());
    for (const auto& [name, edge] : band["edges"].items()) {
      const double c1 = edge["c1_pf"], c2 = edge["c2_pf"], tune = edge["tune_pf"];
      const test::LongComplex zin = test::anode_impedance({edge["f_mhz"].get<double>(),
                                                           c1,
                                                           band["l1_uh"].get<double>(),
                                                           c2,
                                                           band["l2_uh"].get<double>(),
                                                           200,
                                                           {50, 0}});
      EXPECT_LT(test::off_resistance(zin, 5000), 1e-9L) << name;
      EXPECT_NEAR(tune, c1 - 12, 1e-12);
    }
    const double least_tune = band["tune_pf"]["min"];
    EXPECT_GE(least_tune, 10);
    if (band["theta_raised"]) {
      ++raised;
      EXPECT_GT(band["theta_deg"].get<double>(), 135);
      EXPECT_LT(least_tune, 10.01);
    } else {
      EXPECT_EQ(band["theta_deg"], 135);
    }
  }
  EXPECT_EQ(raised, 5);
}

// The figures the README and the manual page give for the worked example:
// each band's THETA, its padders and flags, and the tune variable to buy.
TEST(PartsCommand, TheWorkedExample) {
  struct Row {
    const char* band;
    double theta_deg;
    const char* flags;
  };
  const Row rows[] = {
      {"160", 135, "anode_swing_above_v"},
      {"80", 135, "anode_swing_above_v"},
      {"60", 135, "anode_swing_above_v"},
      {"40", 135, "anode_swing_above_v"},
      {"30", 135, "anode_swing_above_v"},
      {"20", 147.10, "anode_swing_above_v"},
      {"17", 153.89, "anode_swing_above_v;tank_loss_high"},
      {"15", 158.11, "anode_swing_above_v;tank_loss_high"},
      {"12", 161.11, "anode_swing_above_v;tank_loss_high"},
      {"10", 164.54, "anode_swing_above_v;tank_loss_high"},
  };
  const ordered_json j = json_of(kExample);
  ASSERT_EQ(j["bands"].size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const ordered_json& band = j["bands"][i];
    SCOPED_TRACE(rows[i].band);
    EXPECT_EQ(band["band"], rows[i].band);
    EXPECT_NEAR(band["theta_deg"].get<double>(), rows[i].theta_deg, 0.005);
    EXPECT_TRUE(band["tune_padder_pf"].is_null());
    // Only 160 m needs more C2 than the load capacitor's 1500 pF: 330 pF
    // beside it covers its 766.6 to 1774.3 pF.
    if (i == 0) {
      EXPECT_EQ(band["load_padder_pf"], 330);
    } else {
      EXPECT_TRUE(band["load_padder_pf"].is_null());
    }
    std::string flags;
    for (const ordered_json& f : band["flags"]) {
      flags += (flags.empty() ? "" : ";") + f.get<std::string>();
    }
    EXPECT_EQ(flags, rows[i].flags);
  }
  const ordered_json& tune = j["parts"]["tune"];
  EXPECT_NEAR(tune["pf"]["min"].get<double>(), 10, 5e-4);
  EXPECT_NEAR(tune["pf"]["max"].get<double>(), 150.15, 5e-3);
  EXPECT_NEAR(tune["i_rms_a"].get<double>(), 4.199, 5e-4);
  EXPECT_DOUBLE_EQ(tune["rate_v_peak"].get<double>(), 2 * tune["v_peak"].get<double>());
  EXPECT_NEAR(j["parts"]["load"]["pf"]["max"].get<double>(), 1774.3 - 330, 0.05);
}

TEST(PartsCommand, CsvHasOneRowPerBandWithTheJsonsFigures) {
  const Words args = joined(kExample, {"--conduction", "180", "--only", "10,160"});
  const test::Run r = run(joined(args, {"--csv"}));
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = test::lines_of(r.out);
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> header = test::cells_of(lines[0]);
  EXPECT_EQ(header.front(), "band");
  EXPECT_EQ(header.back(), "flags");
  const auto column = [&](const std::string& name) {
    return std::find(header.begin(), header.end(), name) - header.begin();
  };
  const ordered_json j = json_of(args);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::vector<std::string> row = test::cells_of(lines[i + 1]);
    const ordered_json& band = j["bands"][i];
    ASSERT_EQ(row.size(), header.size()) << lines[i + 1];
    EXPECT_EQ(row[0], band["band"]);
    EXPECT_EQ(std::stod(row[column("theta_deg")]), band["theta_deg"].get<double>());
    EXPECT_EQ(row[column("theta_raised")], band["theta_raised"] ? "true" : "false");
    EXPECT_EQ(std::stod(row[column("edges.high.c2_pf")]),
              band["edges"]["high"]["c2_pf"].get<double>());
    EXPECT_EQ(std::stod(row[column("worst.l2.loss_w")]),
              band["worst"]["l2"]["loss_w"].get<double>());
    EXPECT_EQ(std::stod(row[column("harmonics_dbc.2.worst_dbc")]),
              band["harmonics_dbc"][0]["worst_dbc"].get<double>());
    EXPECT_EQ(row[column("harmonics_dbc.3.worst_dbc")], "");  // class B has no odd harmonics
  }
  EXPECT_EQ(test::cells_of(lines[1])[column("load_padder_pf")], "330");
  EXPECT_EQ(test::cells_of(lines[2])[column("load_padder_pf")], "");
  EXPECT_EQ(test::cells_of(lines[2]).back(), "anode_swing_above_v;tank_loss_high");
}

TEST(PartsCommand, TextHasABlockPerBandTheStressesThePartsAndTheHarmonics) {
  const auto has = [](const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  };
  const test::Run r = run(joined(kExample, {"--only", "160,10", "--conduction", "180"}));
  ASSERT_EQ(r.code, 0) << r.err;
  for (const char* part :
       {"160 m, 1.8 to 2 MHz", "THETA 135 deg, as given", "10 m, 28 to 29.7 MHz", "raised from 135",
        "padders: tune none needed, load 330 pF",
        "! the coils lose more than 10 % of the input power", "unmatched: 0 of 111 loads",
        "Worst stresses", "Parts to buy", "Harmonics at the load", "none"}) {
    EXPECT_TRUE(has(r.out, part)) << part;
  }
  EXPECT_FALSE(has(run(kExample).out, "Harmonics"));
}

// No capacitance, voltage or current below zero anywhere, even where the
// tube's cout or a tune minimum of 0 leaves bands that cannot be built: those
// are named as left out.
TEST(PartsCommand, NothingBelowZeroAndTheBandsLeftOutNamed) {
  const auto walk = [](const auto& self, const ordered_json& j, const std::string& key) -> void {
    if (j.is_object()) {
      for (const auto& [k, v] : j.items()) self(self, v, k == "min" || k == "max" ? key : k);
    } else if (j.is_array()) {
      for (const ordered_json& v : j) self(self, v, key);
    } else if (j.is_number() && (key.ends_with("_pf") || key == "pf" || key.ends_with("v_peak") ||
                                 key.ends_with("_a"))) {
      EXPECT_GE(j.get<double>(), 0) << key;
    }
  };
  const struct {
    Words options;
    ordered_json left_out;
  } cases[] = {
      {{"--cout", "100", "--tune", "10-250", "--only", "40,20,10"}, {"40", "20", "10"}},
      {{"--cout", "12", "--tune", "0-250"}, ordered_json::array()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.options));
    const ordered_json j = json_of(joined(kReference, c.options));
    walk(walk, j, "");
    ordered_json names = ordered_json::array();
    for (const ordered_json& l : j["left_out"]) names.push_back(l["band"]);
    EXPECT_EQ(names, c.left_out);
    const std::string text = run(joined(kReference, c.options)).out;
    for (const ordered_json& name : c.left_out) {
      EXPECT_NE(text.find("! " + name.get<std::string>() + " m left out"), std::string::npos);
    }
  }
}

// MIN-MAX is split at the minus no number owns: an exponent keeps its sign,
// and a zero is never written -0.
TEST(PartsCommand, RangesReadExponentsAndZeros) {
  const struct {
    const char* text;
    double min, max;
  } rows[] = {
      {"1e-1-10", 0.1, 10},  {"1E1-2.5E+2", 10, 250}, {"-0-5", 0, 5},
      {"010-0250", 10, 250}, {"0-1e3", 0, 1000},      {".5-1e-0", 0.5, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const test::Run r = run(joined(kReference, {"--only", "80", "--load", row.text, "--json"}));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ordered_json::parse(r.out)["inputs"]["load_pf"],
              ordered_json({{"min", row.min}, {"max", row.max}}));
    EXPECT_EQ(r.out.find("-0,"), std::string::npos);
  }
}

TEST(PartsCommand, UsageErrorsSayOneLineAndWriteNothing) {
  const struct {
    Words options;
    const char* says;
  } cases[] = {
      {{"--tune", "250-10"}, "--tune: '250-10' does not have MIN below MAX"},
      {{"--tune", "10-10"}, "MIN below MAX"},
      {{"--load", "1e-1-1e-2"}, "MIN below MAX"},
      {{"--tune", "-5-10"}, "'-5' is below 0"},
      {{"--load", "10--5"}, "'-5' is below 0"},
      {{"--tune", "nan-10"}, "'nan' is not a number"},
      {{"--tune", "10-inf"}, "'inf' is not a number"},
      {{"--tune", "1e400-1e401"}, "too large to hold"},
      {{"--tune", "10"}, "is not MIN-MAX"},
      {{"--tune", "10-"}, "is not MIN-MAX"},
      {{"--tune", "-10"}, "is not MIN-MAX"},
      {{"--tune", "1-2-3"}, "is not MIN-MAX"},
      {{"--tune", "1e-5"}, "is not MIN-MAX"},
      {{"--tune"}, "--tune needs a value"},
      {{"--tune", "10-250", "--tune", "10-250"}, "--tune is given more than once"},
      {{"--cout", "-1"}, "--cout"},
      {{"--swr", "0.5"}, "--swr"},
      {{"--swr", "21"}, "--swr"},
      {{"--swr", "nan"}, "--swr"},
      {{"--steps", "0"}, "--steps"},
      {{"--steps", "3601"}, "--steps"},
      {{"--steps", "1.5"}, "--steps"},
      {{"--margin", "0.99"}, "--margin: '0.99' is not from 1 to 10"},
      {{"--margin", "11"}, "--margin"},
      {{"--conduction", "0"}, "--conduction: '0' is not above 0 and at most 360"},
      {{"--conduction", "360.001"}, "--conduction"},
      {{"--conduction", "-90"}, "--conduction"},
      {{"--conduction", "nan"}, "--conduction"},
      {{"--limit-dbc", "-1"}, "--limit-dbc"},
      {{"--limit-dbc", "201"}, "--limit-dbc"},
      {{"--only", "11"}, "--only"},
      {{"--only", "80,"}, "--only"},
      {{"--json", "--csv"}, "--json"},
      {{"--csv=1"}, "--csv takes no value"},
      {{"3.5"}, "one argument too many"},
  };
  for (const auto& c : cases) {
    const std::string said = test::expect_usage_error(joined(kReference, c.options));
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
  test::expect_usage_error({"parts", "400", "2000", "50", "135", "60"});
  test::expect_usage_error({"parts", "400", "2000", "fifty", "135", "60", "200"});
}

// The options' values on their bounds are taken: a counts' leading zero is
// decimal, 360 degrees is class A, and the circle may be SWR 1.
TEST(PartsCommand, ValuesOnTheirBoundsAreTaken) {
  const ordered_json j =
      json_of(joined(kReference, {"--only", "40", "--steps", "010", "--swr", "1", "--margin", "10",
                                  "--conduction", "360", "--limit-dbc", "0"}));
  EXPECT_EQ(j["inputs"]["steps"], 10);
  const ordered_json& band = j["bands"][0];
  EXPECT_EQ(band["unmatched"], 0);
  for (const ordered_json& h : band["harmonics_dbc"]) EXPECT_TRUE(h["worst_dbc"].is_null());
  EXPECT_DOUBLE_EQ(j["parts"]["l1"]["rate_i_rms_a"].get<double>(),
                   10 * j["parts"]["l1"]["i_rms_a"].get<double>());
}

// A design without a network (V squared beyond the 6-byte real) has no
// sheet: exit code 3 in every format, the reason alone on standard error
// (the note on the limited QI is left out: exit 3 is one line).
TEST(PartsCommand, ADesignWithoutANetworkHasNoSheet) {
  const Words args{"parts", "400", "1e30", "50", "135", "60", "10", "--tune", "10-250"};
  for (const char* format : {"--json", "--csv", "--margin=2"}) {
    const test::Run r = run(joined(args, {format}));
    EXPECT_EQ(r.code, 3) << format;
    EXPECT_EQ(r.out, "") << format;
    EXPECT_EQ(r.err,
              "pilnet: no network for any band: A result is too large to hold: use less extreme "
              "volts, power or load values.\n");
  }
}

}  // namespace
}  // namespace pilnet
