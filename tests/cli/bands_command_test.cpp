// `pilnet bands`: the JSON contract, CSV and text, and its usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/analysis/reference_ladder.hpp"
#include "tests/cli/run_command.hpp"

namespace pilnet {
namespace {

using nlohmann::ordered_json;
using test::run;

const std::vector<std::string> kReference{"bands", "400", "2000", "50", "135", "60", "200"};

std::vector<std::string> reference_with(const std::vector<std::string>& options) {
  return test::joined(kReference, options);
}

std::vector<std::string> names_of(const ordered_json& j) {
  std::vector<std::string> names;
  for (const ordered_json& band : j["bands"]) names.push_back(band["band"]);
  return names;
}

TEST(BandsCommand, AllTenBandsLowestFirst) {
  const test::Run r = run(reference_with({"--json"}));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const ordered_json j = ordered_json::parse(r.out);
  EXPECT_EQ(names_of(j), (std::vector<std::string>{"160", "80", "60", "40", "30", "20", "17", "15",
                                                   "12", "10"}));
  // The anode swings some 3 % above V for P in the load, with QI 200.
  EXPECT_EQ(j["bands"][0]["flags"], ordered_json::array({"anode_swing_above_v"}));
  EXPECT_EQ(j["left_out"], ordered_json::array());
}

// Every edge presents R1 = V^2 / 2P with the band's coils and R3; the tune
// capacitor is C1 less cout, none where C1 must be below cout: that band is
// flagged and left out of the spans over the bands.
TEST(BandsCommand, EdgesBackSubstituteAndCoutIsTakenOff) {
  const test::Run r = run(reference_with({"--cout", "12.5", "--json"}));
  ASSERT_EQ(r.code, 0) << r.err;
  const ordered_json j = ordered_json::parse(r.out);
  EXPECT_EQ(j["inputs"]["cout_pf"], 12.5);
  double least = INFINITY;
  ordered_json left_out = ordered_json::array();
  for (const ordered_json& band : j["bands"]) {
    SCOPED_TRACE(band["band"].get<std::string>());
    bool below = false;
    for (const char* edge : {"low", "centre", "high"}) {
      const ordered_json& at = band["edges"][edge];
      const double f = at["f_mhz"], c1 = at["c1_pf"], c2 = at["c2_pf"];
      EXPECT_EQ(f, band["f_mhz"][edge == std::string("low")    ? "min"
                                 : edge == std::string("high") ? "max"
                                                               : "centre"]);
      const test::LongComplex zin = test::anode_impedance(
          {f, c1, band["l1_uh"].get<double>(), c2, band["l2_uh"].get<double>(), 200, {50, 0}});
      EXPECT_LT(test::off_resistance(zin, 5000), 1e-9L) << edge;
      if (c1 < 12.5) {
        below = true;
        EXPECT_TRUE(at["tune_pf"].is_null()) << edge;
        continue;
      }
      EXPECT_DOUBLE_EQ(at["tune_pf"].get<double>(), c1 - 12.5);
    }
    const ordered_json& flags = band["flags"];
    EXPECT_EQ(std::find(flags.begin(), flags.end(), "c1_below_cout") != flags.end(), below);
    if (below) {
      left_out.push_back({{"band", band["band"]}, {"flags", {"c1_below_cout"}}});
      continue;
    }
    for (const char* edge : {"low", "centre", "high"}) {
      least = std::min(least, band["edges"][edge]["tune_pf"].get<double>());
    }
  }
  EXPECT_EQ(j["left_out"], ordered_json::parse(R"([{"band": "15", "flags": ["c1_below_cout"]},
      {"band": "12", "flags": ["c1_below_cout"]}, {"band": "10", "flags": ["c1_below_cout"]}])"));
  EXPECT_EQ(j["left_out"], left_out);
  EXPECT_EQ(j["tune_pf"]["min"].get<double>(), least);
}

TEST(BandsCommand, OnlyPicksBandsLowestFirstEachOnce) {
  const test::Run r = run(reference_with({"--only", "40,160,40", "--json"}));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(names_of(ordered_json::parse(r.out)), (std::vector<std::string>{"160", "40"}));
}

// An edge that cannot be matched is null, and the band says so.
TEST(BandsCommand, AnUnmatchedEdgeIsNullAndFlagged) {
  const test::Run r =
      run({"bands", "400", "2000", "50", "165", "10", "40", "--only", "80", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const ordered_json band = ordered_json::parse(r.out)["bands"][0];
  EXPECT_TRUE(band["edges"]["low"]["c1_pf"].is_null());
  EXPECT_TRUE(band["edges"]["low"]["c2_pf"].is_null());
  EXPECT_TRUE(band["edges"]["low"]["tune_pf"].is_null());
  EXPECT_FALSE(band["edges"]["centre"]["c1_pf"].is_null());
  EXPECT_EQ(band["flags"][0], "no_match_at_edge");
}

// An undefined design (V squared beyond the 6-byte real) has no sheet: exit
// code 3 in every format, nothing written, the reason on standard error.
TEST(BandsCommand, AnUndefinedDesignHasNoSheet) {
  const std::vector<std::string> args{"bands", "400", "1e30", "50", "135", "60", "200"};
  for (const char* format : {"--json", "--csv", "--cout=0"}) {
    const test::Run r = run(test::joined(args, {format}));
    EXPECT_EQ(r.code, 3) << format;
    EXPECT_EQ(r.out, "") << format;
    EXPECT_EQ(r.err,
              "pilnet: no network for any band: A result is too large to hold: use less extreme "
              "volts, power or load values.\n");
  }
}

TEST(BandsCommand, CsvHasAHeaderAndOneRowPerEdge) {
  const test::Run r =
      run({"bands", "400", "2000", "50", "165", "10", "40", "--only", "80,20", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = test::lines_of(r.out);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "band,edge,f_mhz,l1_uh,l2_uh,c1_pf,tune_pf,c2_pf,flags");
  for (const std::string& l : lines) {
    EXPECT_EQ(std::count(l.begin(), l.end(), ','), 8) << l;
  }
  EXPECT_TRUE(lines[1].starts_with("80,low,3.5,")) << lines[1];
  const std::vector<std::string> low = test::cells_of(lines[1]);
  ASSERT_EQ(low.size(), 9u);
  EXPECT_EQ(low[5] + low[6] + low[7], "") << lines[1];
  EXPECT_TRUE(low[8].starts_with("no_match_at_edge;")) << lines[1];
  EXPECT_TRUE(lines[6].starts_with("20,high,14.35,")) << lines[6];
}

// The six inputs are limited as the prompts limit them, and each change is
// named once, not once per band.
TEST(BandsCommand, LimitChangesAreNamedOnce) {
  const test::Run r = run({"bands", "400", "2000", "50", "200", "60", "10", "--json"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err,
            "pilnet: THETA 200 lowered to the upper limit 175\n"
            "pilnet: QI 10 raised to the lower limit 40\n");
  EXPECT_EQ(ordered_json::parse(r.out)["bands"].size(), 10u);
}

TEST(BandsCommand, UsageErrorsSayOneLineAndWriteNothing) {
  const std::vector<std::vector<std::string>> cases = {
      reference_with({"--cout", "-1"}),
      reference_with({"--cout", "x"}),
      reference_with({"--cout"}),
      reference_with({"--only", "11"}),
      reference_with({"--only", "80m"}),
      reference_with({"--only", ""}),
      reference_with({"--only"}),
      reference_with({"--json", "--csv"}),
      reference_with({"--json=0"}),
      reference_with({"--csv=false"}),
      reference_with({"--swr", "2"}),
      reference_with({"3.5"}),
      {"bands", "400", "2000", "50", "135", "60"},
      {"bands", "400", "2000", "fifty", "135", "60", "200"},
  };
  for (const std::vector<std::string>& args : cases) test::expect_usage_error(args);

  EXPECT_NE(test::expect_usage_error(reference_with({"--only", "11"})).find("--only"),
            std::string::npos);
}

}  // namespace
}  // namespace pilnet
