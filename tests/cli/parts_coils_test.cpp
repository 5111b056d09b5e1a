// parts --l1-coil and --l2-coil: the coils' keys and their taps in JSON, CSV
// and text, the whole coil alike with `coil`'s, the worked example's taps,
// and the usage errors.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/parts_example.hpp"
#include "tests/cli/run_command.hpp"

namespace pilnet {
namespace {

using nlohmann::ordered_json;
using test::joined;
using test::json_of;
using test::keys_of;
using test::run;
using Words = std::vector<std::string>;

const Words& kReference = test::kPartsReference;
const Words& kExample = test::kPartsExample;
const Words kCoils{"--l1-coil", "75:2.6mm:2", "--l2-coil", "50:3mm:1.5"};

TEST(PartsCoils, JsonHasEachCoilsKeysAndItsTapsAndNoneWithoutThem) {
  const ordered_json j = json_of(joined(kReference, {"--l1-coil", "75:14awg"}));
  EXPECT_TRUE(j["coils"]["l2"].is_null());  // not given: it keeps QI
  const ordered_json& l1 = j["coils"]["l1"];
  // The whole coil has the keys of `coil`'s own, and its taps.
  Words coil_keys = keys_of(json_of({"coil", "32", "3.5", "--diameter", "75", "--awg", "14"}));
  coil_keys.erase(coil_keys.begin(), coil_keys.begin() + 3);  // pilnet, schema, inputs
  coil_keys.push_back("taps");
  EXPECT_EQ(keys_of(l1), coil_keys);
  ASSERT_EQ(l1["taps"].size(), j["bands"].size());
  for (std::size_t i = 0; i < j["bands"].size(); ++i) {
    EXPECT_EQ(l1["taps"][i]["band"], j["bands"][i]["band"]);
  }
  // The whole coil's loss is each band's own, in its stresses.
  EXPECT_TRUE(l1["current_a"].is_null() && l1["loss_w"].is_null());
  // Without a coil to wind the sheet has no coils.
  EXPECT_FALSE(json_of(kReference).contains("coils"));
}

// The whole coil is what `coil` winds for the largest inductance at the
// centre of the band that has it, and that band uses all of it.
TEST(PartsCoils, TheWholeCoilIsTheCoilCommandsForTheLargestInductance) {
  const ordered_json j = json_of(joined(kExample, kCoils));
  const struct {
    const char* name;
    Words winding;
  } coils[] = {{"l1", {"--diameter", "75", "--wire", "2.6", "--spacing", "2"}},
               {"l2", {"--diameter", "50", "--wire", "3", "--spacing", "1.5"}}};
  for (const auto& c : coils) {
    SCOPED_TRACE(c.name);
    ordered_json wound = j["coils"][c.name];
    const ordered_json taps = wound["taps"];
    wound.erase("taps");
    const std::string key = std::string(c.name) + "_uh";
    const auto largest =
        std::max_element(j["bands"].begin(), j["bands"].end(), [&](const auto& x, const auto& y) {
          return x[key].template get<double>() < y[key].template get<double>();
        });
    EXPECT_EQ(j["parts"][c.name]["uh"], (*largest)[key]);
    // Every digit, so that the coil command winds the same inductance.
    const Words coil = joined({"coil", fmt::format("{}", (*largest)[key].get<double>()),
                               fmt::format("{}", (*largest)["f_mhz"]["centre"].get<double>())},
                              c.winding);
    ordered_json alone = json_of(coil);
    for (const char* key : {"pilnet", "schema", "inputs"}) alone.erase(key);
    EXPECT_EQ(wound, alone);
    const ordered_json& all = taps[static_cast<std::size_t>(largest - j["bands"].begin())];
    EXPECT_EQ(all["turns"], wound["turns"]);
    EXPECT_EQ(all["shorted_i_rms_a"], 0);
    EXPECT_TRUE(all["shorted_srf_mhz"].is_null());
  }
}

// The taps the README and the manual page give: L1 on 75 mm of 2.6 mm wire
// spaced a diameter, L2 on 50 mm of 3 mm wire at 1.5 diameters, each band's
// turns from the hot end, and the bands whose shorted turns resonate near a
// harmonic.
TEST(PartsCoils, TheWorkedExamplesTaps) {
  const struct {
    const char* band;
    double l1_turns, l2_turns;
    bool l1_near, l2_near;
  } rows[] = {
      {"160", 61.69, 17.55, false, false}, {"80", 34.01, 10.78, true, false},
      {"60", 25.17, 8.29, false, false},   {"40", 19.93, 6.76, false, false},
      {"30", 15.19, 5.33, false, true},    {"20", 9.77, 4.26, false, true},
      {"17", 7.11, 3.64, false, false},    {"15", 5.72, 3.29, false, true},
      {"12", 4.69, 2.97, false, false},    {"10", 3.77, 2.71, false, false},
  };
  const ordered_json j = json_of(joined(kExample, kCoils));
  const ordered_json& l1 = j["coils"]["l1"]["taps"];
  const ordered_json& l2 = j["coils"]["l2"]["taps"];
  ASSERT_EQ(l1.size(), std::size(rows));
  ASSERT_EQ(l2.size(), std::size(rows));
  const auto near = [](const ordered_json& tap) {
    const ordered_json& flags = tap["flags"];
    return std::find(flags.begin(), flags.end(), "shorted_srf_near_harmonic") != flags.end();
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].band);
    EXPECT_EQ(l1[i]["band"], rows[i].band);
    EXPECT_NEAR(l1[i]["turns"].get<double>(), rows[i].l1_turns, 0.005);
    EXPECT_NEAR(l2[i]["turns"].get<double>(), rows[i].l2_turns, 0.005);
    EXPECT_EQ(near(l1[i]), rows[i].l1_near);
    EXPECT_EQ(near(l2[i]), rows[i].l2_near);
    // The shorted current is the band's worst coil current times M/L_b < 1.
    const double i_l1 = j["bands"][i]["worst"]["l1"]["i_rms_a"];
    EXPECT_LT(l1[i]["shorted_i_rms_a"].get<double>(), i_l1);
  }
  EXPECT_NEAR(j["coils"]["l1"]["q"].get<double>(), 620.42, 0.005);
  // The lower loss: L1 loses 7.8 W on 160 m and 11.3 W on 10 m where QI 200
  // has it lose 24.5 and 72.1 W, the anode swings at most 2033 V, 160 m's
  // load padder is 330 pF (270 pF covers its 780.24 to 1760.3 pF only at its
  // nominal value: 243 pF leaves the top out), and a few loads at the upper
  // edges of 160, 80 and 40 m find no match.
  EXPECT_NEAR(j["bands"][0]["worst"]["l1"]["loss_w"].get<double>(), 7.8149, 5e-5);
  EXPECT_NEAR(j["bands"][9]["worst"]["l1"]["loss_w"].get<double>(), 11.253, 5e-4);
  double anode = 0;
  for (const ordered_json& b : j["bands"])
    anode = std::max(anode, b["worst"]["anode_v_peak"].get<double>());
  EXPECT_NEAR(anode, 2032.6, 0.05);
  EXPECT_EQ(j["bands"][0]["load_padder_pf"], 330);
  const int unmatched[] = {2, 2, 0, 1, 0, 0, 0, 0, 0, 0};
  for (std::size_t i = 0; i < std::size(unmatched); ++i) {
    EXPECT_EQ(j["bands"][i]["unmatched"], unmatched[i]) << rows[i].band;
  }
}

TEST(PartsCoils, CsvGainsEachCoilsTapColumns) {
  const Words args = joined(kExample, {"--only", "160,10", "--l2-coil", "50:3mm:1.5"});
  const test::Run r = run(joined(args, {"--csv"}));
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = test::lines_of(r.out);
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> header = test::cells_of(lines[0]);
  const auto column = [&](const std::string& name) {
    const auto at = std::find(header.begin(), header.end(), name);
    EXPECT_NE(at, header.end()) << name;
    return static_cast<std::size_t>(at - header.begin());
  };
  const Words keys{"turns",           "turns_quarter", "l_error_percent", "q", "shorted_i_rms_a",
                   "shorted_srf_mhz", "flags"};
  const ordered_json j = json_of(args);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::vector<std::string> row = test::cells_of(lines[i + 1]);
    ASSERT_EQ(row.size(), header.size()) << lines[i + 1];
    const ordered_json& tap = j["coils"]["l2"]["taps"][i];
    for (const std::string& key : keys) {
      SCOPED_TRACE(key);
      EXPECT_EQ(row[column("l1_tap." + key)], "");  // L1 not wound
      const std::string cell = row[column("l2_tap." + key)];
      const ordered_json& value = tap[key];
      if (value.is_number()) {
        EXPECT_EQ(std::stod(cell), value.get<double>());
      } else if (value.is_null()) {
        EXPECT_EQ(cell, "");
      }
    }
  }
  // 160 m uses the whole coil; 10 m's shorted turns are near no harmonic.
  EXPECT_EQ(test::cells_of(lines[1])[column("l2_tap.shorted_srf_mhz")], "");
  EXPECT_EQ(test::cells_of(lines[2])[column("l2_tap.flags")], "");
  // Without a coil, no tap columns.
  const std::string plain = test::lines_of(run(joined(kReference, {"--csv"})).out)[0];
  EXPECT_EQ(plain.find("tap"), std::string::npos);
}

TEST(PartsCoils, TextSaysWhatLosesWhatAndTabulatesTheTaps) {
  const auto has = [](const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  };
  const test::Run both = run(joined(kExample, joined(kCoils, {"--only", "160,80,10"})));
  ASSERT_EQ(both.code, 0) << both.err;
  for (const char* part :
       {"  L1 and L2 wound and tapped: each band's coil loss is its tap's",
        "Coils, each wound once for the largest inductance of these bands",
        "  L1 59.231 uH: all of it on 160 m (F 1.9 MHz), tapped from C1's end",
        "  on a 75 mm form, 2.6 mm wire, pitch 5.2 mm",
        "    Turns              61.69, or 61.75 to the quarter turn: 59.299 uH",
        "  L2 7.2543 uH: all of it on 160 m (F 1.9 MHz), tapped from C2's end",
        "  160 m     61.69    61.69      0.00      620     2.6542       none       none",
        "  80 m      34.01    34.00     -0.03      810     2.6835    0.29218     17.014",
        "  ! the shorted turns resonate within 10 % of a harmonic\n    on 80 m\n",
        "  coil A: the band's worst rms current in the coil over its matched loads;"}) {
    EXPECT_TRUE(has(both.out, part)) << part << " not in\n" << both.out;
  }
  const test::Run l2 = run(joined(kReference, {"--l2-coil", "50:3mm:1.5", "--only", "80"}));
  ASSERT_EQ(l2.code, 0) << l2.err;
  EXPECT_TRUE(has(l2.out, "  L2 wound and tapped: each band's L2 loss is its tap's; L1's is X/QI"));
  EXPECT_TRUE(has(l2.out, "  L1 not wound: its loss stays X/QI"));
  EXPECT_FALSE(has(run(kExample).out, "Coils"));
}

TEST(PartsCoils, UsageErrorsNameTheOption) {
  const struct {
    Words options;
    std::string says;
  } cases[] = {
      {{"--l1-coil", "75"}, "--l1-coil: '75' is not D:WIRE[:SPACING]"},
      {{"--l1-coil", "75:2.6"}, "the wire '2.6' is neither a diameter (2.6mm) nor a gauge"},
      {{"--l2-coil", "60:2mm:0.9"}, "--l2-coil: the pitch is less than the wire's diameter"},
      {{"--l1-coil", "75:2mm", "--l1-coil", "75:2mm"}, "--l1-coil is given more than once"},
      {{"--l2-coil"}, "--l2-coil needs a value"},
      // Wound for the largest L1 of the bands chosen, which a quarter turn
      // on a form of 100 m already exceeds.
      {{"--l1-coil", "1e5:50mm:1"},
       "--l1-coil: no number of turns from 0.25 to 10000 winds the inductance on this form (L1 "
       "59.231 uH; D 1e+05 mm, wire 50 mm, pitch 50 mm)"},
      {{"--l1-coil", "1e5:50mm:1", "--only", "10,40"}, "(L1 15.74 uH;"},
  };
  for (const auto& c : cases) {
    const std::string said = test::expect_usage_error(joined(kReference, c.options));
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
  // Refused before any note on a limited input; a sheet without a network
  // winds nothing and stops as before.
  test::expect_usage_error(
      {"parts", "400", "2000", "50", "200", "60", "200", "--l1-coil", "1e5:50mm:1"});
  const test::Run none =
      run({"parts", "400", "1e30", "50", "135", "60", "200", "--l1-coil", "1e5:50mm:1"});
  EXPECT_EQ(none.code, 3);
  EXPECT_EQ(none.out, "");
}

}  // namespace
}  // namespace pilnet
