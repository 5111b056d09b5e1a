// `pilnet range`: the JSON contract, the text report, and its usage errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/analysis/reference_ladder.hpp"
#include "tests/cli/run_command.hpp"

namespace pilnet {
namespace {

using nlohmann::ordered_json;
using test::run;

const std::vector<std::string> kReference{"range", "3.5", "400", "2000", "50", "135", "60", "200"};

std::vector<std::string> reference_with(const std::vector<std::string>& options) {
  return test::joined(kReference, options);
}

// The defaults as the JSON reports them; its keys are held by its schema.
TEST(RangeCommand, JsonDefaults) {
  const test::Run r = run(reference_with({"--json"}));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const ordered_json j = ordered_json::parse(r.out);
  EXPECT_EQ(j["inputs"]["swr"], 2.0);
  EXPECT_EQ(j["inputs"]["steps"], 72);
  EXPECT_EQ(j["inputs"]["r3_ohm"], 50.0);
  EXPECT_EQ(j["r1_ohm"], 5000.0);
  ASSERT_EQ(j["loads"].size(), 72u);
  EXPECT_EQ(j["loads"][1]["phase_deg"], 5.0);
  EXPECT_EQ(j["unmatched"], 0);
}

// SWR 3: the unmatched loads are null, counted, and every pair given presents
// R1 + j0 with the coils reported, at the design frequency.
TEST(RangeCommand, JsonPairsBackSubstituteAndUnmatchedAreNull) {
  const test::Run r = run(reference_with({"--swr", "3", "--steps", "36", "--json"}));
  ASSERT_EQ(r.code, 0) << r.err;
  const ordered_json j = ordered_json::parse(r.out);
  int nulls = 0;
  for (const ordered_json& load : j["loads"]) {
    if (load["c1_pf"].is_null()) {
      EXPECT_TRUE(load["c2_pf"].is_null());
      ++nulls;
      continue;
    }
    const test::LongComplex z(load["r_ohm"].get<double>(), load["x_ohm"].get<double>());
    const test::LongComplex zin =
        test::anode_impedance({3.5L, load["c1_pf"].get<double>(), j["l1_uh"].get<double>(),
                               load["c2_pf"].get<double>(), j["l2_uh"].get<double>(), 200, z});
    EXPECT_LT(test::off_resistance(zin, 5000), 1e-9L) << load.dump();
    EXPECT_LE(j["c1_pf"]["min"].get<double>(), load["c1_pf"].get<double>());
    EXPECT_GE(j["c2_pf"]["max"].get<double>(), load["c2_pf"].get<double>());
  }
  EXPECT_GT(nulls, 0);
  EXPECT_EQ(j["unmatched"], nulls);
}

TEST(RangeCommand, TextNamesTheUnmatched) {
  const test::Run r = run(reference_with({"--swr", "3"}));
  ASSERT_EQ(r.code, 0) << r.err;
  int unmatched_rows = 0;
  for (const std::string& l : test::lines_of(r.out)) {
    unmatched_rows += l.starts_with("  ") && l.ends_with(" unmatched");
  }
  EXPECT_GT(unmatched_rows, 0);
  EXPECT_NE(r.out.find(std::to_string(unmatched_rows) + " of 72 loads unmatched"),
            std::string::npos);
}

// The bounds of each option are allowed; SWR 1 puts every load at R3.
TEST(RangeCommand, OptionBoundsAreAllowed) {
  const test::Run one = run(reference_with({"--swr", "1", "--steps", "3", "--json"}));
  ASSERT_EQ(one.code, 0) << one.err;
  const ordered_json j = ordered_json::parse(one.out);
  for (const ordered_json& load : j["loads"]) {
    EXPECT_EQ(load["r_ohm"], 50.0);
    EXPECT_EQ(load["x_ohm"].dump(), "0.0");  // a zero of either sign, written 0
  }
  EXPECT_EQ(run(reference_with({"--swr", "20", "--steps", "1"})).code, 0);
  EXPECT_EQ(
      ordered_json::parse(run(reference_with({"--steps", "3600", "--json"})).out)["loads"].size(),
      3600u);
}

TEST(RangeCommand, LimitChangesGoToStandardError) {
  const test::Run r = run({"range", "50", "400", "2000", "50", "135", "60", "200", "--json"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "pilnet: F 50 lowered to the upper limit 35\n");
  EXPECT_FALSE(ordered_json::parse(r.out)["loads"].empty());
}

// An undefined design (V squared beyond the 6-byte real) has no range: exit
// code 3 in either format, nothing written, the reason on standard error.
TEST(RangeCommand, AnUndefinedDesignHasNoRange) {
  const std::vector<std::string> args{"range", "3.5", "400", "1e30", "50", "135", "60", "200"};
  for (const std::vector<std::string>& a : {args, test::joined(args, {"--json"})}) {
    const test::Run r = run(a);
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "pilnet: no network to retune: A result is too large to hold: use less extreme "
              "volts, power or load values.\n");
  }
}

TEST(RangeCommand, UsageErrorsSayOneLineAndWriteNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {"--swr", "0.99"},   {"--swr", "20.01"},
      {"--swr", "abc"},    {"--swr", "nan"},
      {"--swr"},           {"--steps", "0"},
      {"--steps", "3601"}, {"--steps", "2.5"},
      {"--steps", "many"}, {"--cout", "5"},
      {"--csv"},           {"--json=0"},
      {"--only", "40"},    {"9"},
  };
  for (const std::vector<std::string>& options : cases) {
    test::expect_usage_error(reference_with(options));
  }
  const std::string missing =
      test::expect_usage_error({"range", "3.5", "400", "2000", "50", "135", "60"});
  EXPECT_NE(missing.find("QI"), std::string::npos) << missing;
  EXPECT_NE(test::expect_usage_error(reference_with({"--steps", "0"})).find("--steps"),
            std::string::npos);
}

}  // namespace
}  // namespace pilnet
