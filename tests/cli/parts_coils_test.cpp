// parts --l1-coil and --l2-coil: the coils' keys, sections and taps in JSON,
// CSV and text, the whole coil alike with `coil`'s, the worked example's taps
// and the resonances beside them, L1 in two sections, and the usage errors.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

bool flagged(const ordered_json& tap, const char* key) {
  const ordered_json& flags = tap["flags"];
  return std::find(flags.begin(), flags.end(), key) != flags.end();
}

// Within 10 % of the band's edges or of a harmonic 2 to 5 of its centre.
bool near_band(double f, const ordered_json& band) {
  const ordered_json& at = band["f_mhz"];
  if (f >= 0.9 * at["min"].get<double>() && f <= 1.1 * at["max"].get<double>()) return true;
  for (int n = 2; n <= 5; ++n) {
    const double h = n * at["centre"].get<double>();
    if (std::abs(f - h) <= 0.1 * h) return true;
  }
  return false;
}

TEST(PartsCoils, JsonHasEachCoilsSectionsAndTapsAndNoneWithoutThem) {
  const ordered_json j = json_of(joined(kReference, {"--l1-coil", "75:14awg"}));
  EXPECT_TRUE(j["coils"]["l2"].is_null());  // not given: it keeps QI
  const ordered_json& l1 = j["coils"]["l1"];
  EXPECT_EQ(keys_of(l1), (Words{"l_uh", "f_mhz", "band", "turns", "turns_quarter", "length_mm",
                                "wire_length_m", "length_over_diameter", "l_apparent_uh",
                                "r_apparent_ohm", "q", "srf_mhz", "l_low_frequency_uh", "r_dc_ohm",
                                "c_self_pf", "flags", "sections", "taps", "untapped"}));
  ASSERT_EQ(l1["sections"].size(), 1u);
  EXPECT_EQ(l1["sections"][0]["awg"], 14);
  EXPECT_EQ(l1["sections"][0]["turns"], l1["turns"]);
  ASSERT_EQ(l1["taps"].size(), j["bands"].size());
  for (std::size_t i = 0; i < j["bands"].size(); ++i) {
    EXPECT_EQ(l1["taps"][i]["band"], j["bands"][i]["band"]);
    EXPECT_EQ(l1["taps"][i]["section"], 1);
  }
  EXPECT_EQ(l1["untapped"], ordered_json::array());
  EXPECT_TRUE(j["inputs"]["l1_coil"]["cold_section"].is_null());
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
    const ordered_json& wound = j["coils"][c.name];
    const std::string key = std::string(c.name) + "_uh";
    const auto largest =
        std::max_element(j["bands"].begin(), j["bands"].end(), [&](const auto& x, const auto& y) {
          return x[key].template get<double>() < y[key].template get<double>();
        });
    EXPECT_EQ(wound["band"], (*largest)["band"]);
    EXPECT_EQ(j["parts"][c.name]["uh"], (*largest)[key]);
    // Every digit, so that the coil command winds the same inductance.
    const ordered_json alone =
        json_of(joined({"coil", fmt::format("{}", (*largest)[key].get<double>()),
                        fmt::format("{}", (*largest)["f_mhz"]["centre"].get<double>())},
                       c.winding));
    for (const char* figure :
         {"l_uh", "f_mhz", "turns", "turns_quarter", "length_mm", "wire_length_m",
          "length_over_diameter", "l_apparent_uh", "r_apparent_ohm", "q", "srf_mhz",
          "l_low_frequency_uh", "r_dc_ohm", "c_self_pf", "flags"}) {
      EXPECT_EQ(wound[figure], alone[figure]) << figure;
    }
    const ordered_json& all = wound["taps"][static_cast<std::size_t>(largest - j["bands"].begin())];
    EXPECT_EQ(all["turns"], wound["turns"]);
    EXPECT_EQ(all["shorted_i_rms_a"], 0);
    EXPECT_EQ(all["resonances_mhz"], ordered_json::array());
  }
}

// The taps the README and the manual page give: L1 on 75 mm of 2.6 mm wire
// spaced a diameter, L2 on 50 mm of 3 mm wire at 1.5 diameters, each band's
// turns from the hot end. The resonances the field model finds beside them:
// every L1 tap but the whole coil's, 12 and 10 m among them beside the loop
// of their 59 and 58 shorted turns near 26 MHz, and of L2 only 17 to 10 m;
// L2's 30 and 20 m taps, which the low-frequency sheet flagged, have none.
TEST(PartsCoils, TheWorkedExamplesTapsAndTheResonancesBesideThem) {
  const struct {
    const char* band;
    double l1_turns, l2_turns;
    bool l1_near, l2_near;
  } rows[] = {
      {"160", 62.44, 18.39, false, false}, {"80", 33.66, 11.45, true, false},
      {"60", 24.50, 8.80, true, false},    {"40", 19.05, 7.19, true, false},
      {"30", 14.09, 5.65, true, false},    {"20", 8.91, 4.51, true, false},
      {"17", 6.31, 3.85, true, true},      {"15", 4.87, 3.45, true, true},
      {"12", 2.24, 3.13, true, true},      {"10", 3.49, 2.835, true, true},
  };
  const ordered_json j = json_of(joined(kExample, kCoils));
  const ordered_json& l1 = j["coils"]["l1"]["taps"];
  const ordered_json& l2 = j["coils"]["l2"]["taps"];
  ASSERT_EQ(l1.size(), std::size(rows));
  ASSERT_EQ(l2.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].band);
    const ordered_json& band = j["bands"][i];
    EXPECT_EQ(l1[i]["band"], rows[i].band);
    EXPECT_NEAR(l1[i]["turns"].get<double>(), rows[i].l1_turns, 0.005);
    EXPECT_NEAR(l2[i]["turns"].get<double>(), rows[i].l2_turns, 0.005);
    EXPECT_EQ(flagged(l1[i], "shorted_resonance_near"), rows[i].l1_near);
    EXPECT_EQ(flagged(l2[i], "shorted_resonance_near"), rows[i].l2_near);
    for (const ordered_json* tap : {&l1[i], &l2[i]}) {
      // Each resonance given is one near the band, and there is one where flagged.
      for (const ordered_json& f : (*tap)["resonances_mhz"]) {
        EXPECT_TRUE(near_band(f.get<double>(), band)) << f;
      }
      EXPECT_EQ((*tap)["resonances_mhz"].empty(), !flagged(*tap, "shorted_resonance_near"));
      // The tapped coil gives the band's inductance at its centre, and its
      // resistance is its own at each edge.
      const std::string coil = tap == &l1[i] ? "l1_uh" : "l2_uh";
      EXPECT_NEAR((*tap)["l_apparent_uh"].get<double>() / band[coil].get<double>(), 1, 1e-9);
      EXPECT_EQ(keys_of((*tap)["r_apparent_ohm"]), (Words{"low", "centre", "high"}));
      // The L error is the quarter turn's: the sign of its step.
      const double step = (*tap)["turns_quarter"].get<double>() - (*tap)["turns"].get<double>();
      if (std::abs(step) > 1e-9) {
        EXPECT_EQ((*tap)["l_error_percent"].get<double>() > 0, step > 0);
      }
      EXPECT_NEAR(
          (*tap)["tap_mm"].get<double>(),
          (*tap)["turns"].get<double>() *
              j["coils"][tap == &l1[i] ? "l1" : "l2"]["sections"][0]["pitch_mm"].get<double>(),
          1e-9);
    }
  }
  // 12 and 10 m beside the loop of the turns they short.
  for (const std::size_t i : {8u, 9u}) {
    const ordered_json& near = l1[i]["resonances_mhz"];
    EXPECT_TRUE(std::any_of(near.begin(), near.end(), [](const ordered_json& f) {
      return f.get<double>() > 25.5 && f.get<double>() < 26.5;
    })) << near;
  }
  // 10 m lies above the lowest pole of its tapped coil: no Q.
  EXPECT_TRUE(l1[9]["q"].is_null());
  EXPECT_NEAR(j["coils"]["l1"]["q"].get<double>(), 580.85, 0.005);
}

// A tap beside a pole loses: 12 m's L1, tapped 2.24 turns from C1 with 60
// shorted, presents 8.26 ohms at the centre and a Q of 39, and the band then
// loses more than a tenth of its power and is left out of the parts to buy.
TEST(PartsCoils, ATapBesideAPoleLosesAndItsBandIsSaidSo) {
  const ordered_json j = json_of(joined(kExample, kCoils));
  const ordered_json& twelve = j["coils"]["l1"]["taps"][8];
  EXPECT_NEAR(twelve["r_apparent_ohm"]["centre"].get<double>(), 8.257, 0.0005);
  EXPECT_NEAR(twelve["q"].get<double>(), 39.2, 0.05);
  const ordered_json& band = j["bands"][8];
  const ordered_json& flags = band["flags"];
  EXPECT_NE(std::find(flags.begin(), flags.end(), "tank_loss_high"), flags.end());
  const ordered_json& bought = j["buy_bands"];
  EXPECT_EQ(std::find(bought.begin(), bought.end(), "12"), bought.end());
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
  const Words keys{"section",
                   "turns",
                   "turns_quarter",
                   "tap_mm",
                   "l_apparent_uh",
                   "l_error_percent",
                   "r_apparent_ohm.low",
                   "r_apparent_ohm.centre",
                   "r_apparent_ohm.high",
                   "q",
                   "shorted_i_rms_a",
                   "flags"};
  const ordered_json j = json_of(args);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::vector<std::string> row = test::cells_of(lines[i + 1]);
    ASSERT_EQ(row.size(), header.size()) << lines[i + 1];
    const ordered_json& tap = j["coils"]["l2"]["taps"][i];
    for (const std::string& key : keys) {
      SCOPED_TRACE(key);
      EXPECT_EQ(row[column("l1_tap." + key)], "");  // L1 not wound
      const std::string cell = row[column("l2_tap." + key)];
      const auto dot = key.find('.');
      const ordered_json& value =
          dot == std::string::npos ? tap[key] : tap[key.substr(0, dot)][key.substr(dot + 1)];
      if (value.is_number()) {
        EXPECT_EQ(std::stod(cell), value.get<double>());
      } else if (value.is_null()) {
        EXPECT_EQ(cell, "");
      }
    }
  }
  // 160 m uses the whole coil; 10 m's L2 has a resonance near a harmonic.
  EXPECT_EQ(test::cells_of(lines[1])[column("l2_tap.shorted_i_rms_a")], "0");
  EXPECT_EQ(test::cells_of(lines[2])[column("l2_tap.flags")], "shorted_resonance_near");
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
        "  on a 75 mm form, 2.6 mm wire, pitch 5.2 mm", "    Turns              62.44\n",
        "    Inductance at F    59.231 uH apparent, 60.024 uH at low frequency",
        "    Self-resonance     14.145 MHz",
        "  L2 7.2543 uH: all of it on 160 m (F 1.9 MHz), tapped from C2's end",
        "  160 m   1   62.44   62.44   324.7   0.00   1.2174   581",
        "  80 m    1   33.66   33.75   175.1   0.30  0.98742   716",
        "  ! a resonance within 10 % of the band or a harmonic 2 to 5\n    on 80 m (17.123 MHz)",
        "  R at centre: the tapped coil's apparent resistance; coil A: the band's"}) {
    EXPECT_TRUE(has(both.out, part)) << part << " not in\n" << both.out;
  }
  const test::Run l2 = run(joined(kReference, {"--l2-coil", "50:3mm:1.5", "--only", "80"}));
  ASSERT_EQ(l2.code, 0) << l2.err;
  EXPECT_TRUE(has(l2.out, "  L2 wound and tapped: each band's L2 loss is its tap's; L1's is X/QI"));
  EXPECT_TRUE(has(l2.out, "  L1 not wound: its loss stays X/QI"));
  EXPECT_FALSE(has(run(kExample).out, "Coils"));
}

// L1 in two sections: 6.35 mm tube on 100 mm at C1's end, the wire after it.
// Its sections in JSON, each tap in its own, counted from the hot end across
// the sections and along its own section's axis.
TEST(PartsCoils, L1InTwoSectionsGivesEachSectionAndCountsTapsAcrossThem) {
  const Words args = joined(kExample, {"--l1-coil", "100:6.35mm:2+75:2.6mm:2"});
  const ordered_json j = json_of(args);
  const ordered_json& l1 = j["coils"]["l1"];
  ASSERT_EQ(l1["sections"].size(), 2u);
  const ordered_json& tube = l1["sections"][0];
  const ordered_json& wire = l1["sections"][1];
  EXPECT_EQ(tube["band"], "20");
  EXPECT_EQ(wire["band"], "160");
  EXPECT_EQ(tube["pitch_mm"], 12.7);
  EXPECT_NEAR(l1["turns"].get<double>(), tube["turns"].get<double>() + wire["turns"].get<double>(),
              1e-9);
  EXPECT_EQ(j["inputs"]["l1_coil"]["diameter_mm"], 100);
  EXPECT_EQ(j["inputs"]["l1_coil"]["cold_section"]["diameter_mm"], 75);
  const double n1 = tube["turns"];
  for (const ordered_json& tap : l1["taps"]) {
    SCOPED_TRACE(tap["band"].get<std::string>());
    const int section = tap["section"];
    const double turns = tap["turns"];
    const std::string band = tap["band"];
    if (band == "160" || band == "80") {
      EXPECT_EQ(section, 2);
    }
    if (band == "20" || band == "17" || band == "15" || band == "12" || band == "10") {
      EXPECT_EQ(section, 1);
    }
    if (section == 1) {
      EXPECT_LE(turns, n1 + 1e-9);
      EXPECT_NEAR(tap["tap_mm"].get<double>(), turns * 12.7, 1e-9);
    } else {
      EXPECT_GE(turns, n1);
      EXPECT_NEAR(tap["tap_mm"].get<double>(), (turns - n1) * 5.2, 1e-9);
    }
  }
  const test::Run text = run(args);
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_NE(text.out.find("  L1 in two sections in series, at right angles, their coupling "
                          "neglected:\n    1 at C1's end: "),
            std::string::npos)
      << text.out;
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
      {{"--l1-coil", "100:6.35mm+"}, "--l1-coil: the second section: '' is not D:WIRE[:SPACING]"},
      {{"--l1-coil", "100:6.35+75:2.6mm"}, "--l1-coil: the first section: the wire '6.35'"},
      {{"--l1-coil", "100:6.35mm+75:2.6mm+50:2mm"}, "--l1-coil: the second section: "},
      // Wound for the largest L1 of the bands chosen, which a quarter turn
      // on a form of 100 m already exceeds.
      {{"--l1-coil", "1e5:50mm:1"},
       "--l1-coil: no winding on this form gives the inductance below its self-resonance at F (L1 "
       "59.231 uH on 160 m; D 1e+05 mm, wire 50 mm, pitch 50 mm)"},
      {{"--l1-coil", "1e5:50mm:1", "--only", "10,40"}, "(L1 15.74 uH on 40 m;"},
      {{"--l1-coil", "20:0.5mm"}, "--l1-coil: the inductance needs more than 120 turns a section"},
      // The second section has no band of its own once the first takes 20 m.
      {{"--l1-coil", "100:6.35mm+75:2.6mm", "--only", "20,10"},
       "--l1-coil: the second section: it serves 160 to 30 m, and no band chosen is left for it: "
       "wind L1 in one section"},
      {{"--l1-coil", "100:6.35mm+1e5:50mm:1"},
       "--l1-coil: the second section: no winding on this form gives the inductance below its "
       "self-resonance"},
  };
  for (const auto& c : cases) {
    const std::string said = test::expect_usage_error(joined(kReference, c.options));
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
  // A number's sign is no joint: 1e+2 is a diameter.
  EXPECT_EQ(run(joined(kReference, {"--l1-coil", "0.75e+2:2.6mm", "--only", "40"})).code, 0);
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
