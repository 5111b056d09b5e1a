// design's --l1-coil and --l2-coil: the windings' keys and figures, alike
// with `coil`'s, a coil resonating beside a harmonic flagged, and the network
// built with the wound coils in the circuit simulator, each wound coil's
// resistance its apparent resistance at each frequency analysed.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "coil/wound_coil.hpp"
#include "tests/cli/run_command.hpp"
#include "tests/ngspice/ngspice_fixture.hpp"

namespace pilnet {
namespace {

using nlohmann::ordered_json;
using test::joined;
using test::json_of;
using test::run;
using Words = std::vector<std::string>;

const Words kDesign{"design", "3.5", "400", "2000", "50", "135", "60", "200"};
const Words kBoth{"--l1-coil", "75:2.6mm:2", "--l2-coil", "60:14awg"};

// Each network's coil loss is its own resistance at its own current, I^2 R:
// X/QI in the network of the design, the winding's apparent resistance at F
// in the network built with it; a coil not wound keeps X/QI in both.
TEST(DesignWindings, EachNetworkLosesI2ROfItsOwnCoils) {
  const ordered_json j = json_of(joined(kDesign, {"--l1-coil", "75:2.6mm"}));
  EXPECT_TRUE(j["windings"]["l2"].is_null());  // not given: it keeps QI
  const double f = j["inputs"]["f_mhz"], qi = j["inputs"]["qi"];
  const auto x_over_qi = [&](const char* l) {
    return 2 * std::numbers::pi * f * j["values"][l].get<double>() / qi;
  };
  const auto i2r = [](const ordered_json& part, double r) {
    const double i = part["i_rms_a"];
    return i * i * r;
  };
  const ordered_json& qi_network = j["network"]["stress"];
  const ordered_json& wound = j["network_wound"]["stress"];
  EXPECT_NEAR(qi_network["l1"]["loss_w"].get<double>(), i2r(qi_network["l1"], x_over_qi("l1_uh")),
              1e-9 * qi_network["l1"]["loss_w"].get<double>());
  EXPECT_NEAR(wound["l1"]["loss_w"].get<double>(),
              i2r(wound["l1"], j["windings"]["l1"]["r_apparent_ohm"].get<double>()),
              1e-9 * wound["l1"]["loss_w"].get<double>());
  EXPECT_NEAR(wound["l2"]["loss_w"].get<double>(), i2r(wound["l2"], x_over_qi("l2_uh")),
              1e-9 * wound["l2"]["loss_w"].get<double>());
  // The wound L1 loses less than QI 200 makes it: its Q at F is 800 or so.
  EXPECT_LT(wound["l1"]["loss_w"].get<double>(), qi_network["l1"]["loss_w"].get<double>() / 3);
  // Without a coil to wind the report has neither.
  const ordered_json plain = json_of(kDesign);
  EXPECT_FALSE(plain.contains("windings") || plain.contains("network_wound"));
}

TEST(DesignWindings, EachCoilIsTheCoilCommandsForItsInductanceAtItsCurrent) {
  const ordered_json j = json_of(joined(kDesign, kBoth));
  const struct {
    const char* name;
    Words winding;
  } coils[] = {{"l1", {"--diameter", "75", "--wire", "2.6", "--spacing", "2"}},
               {"l2", {"--diameter", "60", "--awg", "14"}}};
  for (const auto& c : coils) {
    SCOPED_TRACE(c.name);
    const ordered_json& wound = j["windings"][c.name];
    const ordered_json& part = j["network_wound"]["stress"][c.name];
    // Every digit, so that the coil command winds the same inductance.
    const double l_uh = j["values"][std::string(c.name) + "_uh"], i_rms = part["i_rms_a"];
    const Words coil = joined({"coil", fmt::format("{}", l_uh), "3.5"},
                              joined(c.winding, {"--current", fmt::format("{}", i_rms)}));
    ordered_json alone = json_of(coil);
    for (const char* key : {"pilnet", "schema", "inputs"}) alone.erase(key);
    EXPECT_EQ(wound, alone);
    // Its loss is the wound network's, and less than QI's at this Q.
    EXPECT_NEAR(wound["loss_w"].get<double>() / part["loss_w"].get<double>(), 1, 1e-12);
    EXPECT_LT(part["loss_w"].get<double>(), j["network"]["stress"][c.name]["loss_w"].get<double>());
  }
}

TEST(DesignWindings, UsageErrorsNameTheOption) {
  const struct {
    Words options;
    std::string names;
  } cases[] = {
      {{"--l1-coil", "75"}, "--l1-coil: '75' is not D:WIRE[:SPACING]"},
      {{"--l1-coil", "75:2.6mm:2:1"}, "--l1-coil: '75:2.6mm:2:1' is not D:WIRE[:SPACING]"},
      {{"--l1-coil", "75:2.6"}, "the wire '2.6' is neither a diameter (2.6mm) nor a gauge"},
      {{"--l1-coil", "75:2.6MM"}, "the wire '2.6MM'"},
      {{"--l1-coil", "75:mm"}, "the wire 'mm' is neither"},
      {{"--l1-coil", "75:xmm"}, "the wire 'x' is not a number"},
      {{"--l1-coil", "75:awg"}, "the wire 'awg' is neither"},
      {{"--l1-coil", "75: 14awg"}, "AWG ' 14' is not a whole number"},
      {{"--l1-coil", "75:14.5awg"}, "AWG '14.5'"},
      {{"--l1-coil", "75:41awg"}, "AWG '41' is not a whole number from 0 to 40"},
      {{"--l1-coil", "x:2mm"}, "the diameter 'x' is not a number"},
      {{"--l1-coil", ":2mm"}, "the diameter '' is not a number"},
      {{"--l1-coil", "-75:2mm"}, "the diameter '-75' is not above 0"},
      {{"--l2-coil", "60:2mm:"}, "--l2-coil: the spacing '' is not a number"},
      {{"--l2-coil", "60:2mm:0.9"}, "--l2-coil: the pitch is less than the wire's diameter"},
      {{"--l2-coil", "2:2mm"}, "no room inside the winding"},
      {{"--l2-coil", "1e5:50mm:1"},
       "--l2-coil: no winding on this form gives the inductance below its self-resonance at F (L2 "
       "3.9381 uH"},
      {{"--l2-coil", "2:0.1mm:2"}, "--l2-coil: the inductance needs more than 120 turns a section"},
      {{"--l1-coil", "8:6.35mm:2+75:2.6mm:2"},
       "--l1-coil: a coil in two sections (A+B) is wound by parts alone"},
      {{"--l1-coil", "75:2mm", "--l1-coil", "75:2mm"}, "--l1-coil is given more than once"},
      {{"--l1-coil"}, "--l1-coil needs a value"},
  };
  for (const auto& c : cases) {
    const std::string line = test::expect_usage_error(joined(kDesign, c.options));
    EXPECT_NE(line.find(c.names), std::string::npos) << line;
  }
  // A winding that cannot be built is refused before any note on a limited
  // input, also for a design without a network.
  test::expect_usage_error(
      {"design", "3.5", "400", "2000", "50", "200", "60", "200", "--l1-coil", "75:2mm:0.5"});
  test::expect_usage_error(
      {"design", "35", "0.1", "1e19", "1", "135", "60", "200", "--l1-coil", "75"});
}

TEST(DesignWindings, TheTextNamesBothSetsOfFigures) {
  const test::Run r = run(joined(kDesign, {"--l1-coil", "75:2.6mm:2"}));
  ASSERT_EQ(r.code, 0) << r.err;
  for (const char* part :
       {"(solved exactly, each coil with the loss resistance X/QI)",
        "The coils wound, each for its inductance at 3.5 MHz", "  L1 32.154 uH on a 75 mm form",
        "    Turns              35.89, or 36 to the quarter turn: 32.269 uH at F",
        "    Inductance at F    32.154 uH apparent, 32.245 uH at low frequency",
        "    With QI instead    18.987 W", "  L2 not wound: its loss stays X/QI",
        "The network built with the wound coils, 400 W",
        "(solved exactly, L1 with its apparent resistance, L2 with X/QI)"}) {
    EXPECT_NE(r.out.find(part), std::string::npos) << part << " not in\n" << r.out;
  }
  const test::Run none =
      run({"design", "35", "0.1", "1e19", "1", "135", "60", "200", "--l1-coil", "75:2.6mm"});
  EXPECT_EQ(none.code, 0);
  EXPECT_NE(none.out.find("No windings: the design has no coils to wind."), std::string::npos);
  const ordered_json j =
      json_of({"design", "35", "0.1", "1e19", "1", "135", "60", "200", "--l1-coil", "75:2.6mm"});
  EXPECT_TRUE(j["windings"]["l1"].is_null());
  EXPECT_TRUE(j["network_wound"].is_null());
}

// A coil whose self-resonance lies within 10 % of F or of a harmonic is
// flagged, and the wound network's attenuation of that harmonic marked: L1 on
// a 120 mm form of 3 mm wire at 1.5 diameters resonates at 16.5 MHz, beside
// the 5th harmonic of 3.5 MHz; on 75 mm of 2.6 mm wire at 20.4 MHz, beside
// none of them.
TEST(DesignWindings, ACoilResonatingBesideAHarmonicIsFlaggedAndTheHarmonicMarked) {
  const struct {
    const char* winding;
    bool near;
  } cases[] = {{"120:3mm:1.5", true}, {"75:2.6mm:2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.winding);
    const Words args = joined(kDesign, {"--l1-coil", c.winding});
    const ordered_json j = json_of(args);
    const ordered_json& l1 = j["windings"]["l1"];
    const double srf = l1["srf_mhz"];
    std::vector<int> near;
    for (int n = 2; n <= 5; ++n) {
      if (std::abs(srf - n * 3.5) <= 0.1 * n * 3.5) near.push_back(n);
    }
    EXPECT_EQ(!near.empty(), c.near) << srf;
    EXPECT_EQ(j["windings"]["harmonics_untrusted"], ordered_json(near));
    const bool flagged = std::find(l1["flags"].begin(), l1["flags"].end(),
                                   "self_resonance_near_harmonic") != l1["flags"].end();
    EXPECT_EQ(flagged, c.near);
    const test::Run text = run(args);
    EXPECT_EQ(text.out.find("  ! a wound coil resonates within 10 % of it: not to be trusted") !=
                  std::string::npos,
              c.near);
  }
  const test::Run r = run(joined(kDesign, {"--l1-coil", "120:3mm:1.5"}));
  EXPECT_NE(r.out.find("      5                47.0                      78.7  !\n"),
            std::string::npos)
      << r.out;
}

// The network as the report gives it, built in ngspice with each wound coil's
// apparent resistance at F and at each harmonic (the coil layer's, of the
// coil of the report's turns) and the other coil's X/QI, analysed at F and its
// harmonics 2 to 5.
class WoundNetworkInNgspice : public test::NgspiceTest {
 protected:
  std::string netlist(const ordered_json& j) {
    const ordered_json& v = j["values"];
    const double f = j["inputs"]["f_mhz"], qi = j["inputs"]["qi"];
    auto loss = [&](const char* coil) {
      const ordered_json& w = j["windings"][coil];
      if (w.is_null()) {
        return fmt::format(
            "R={{max({:.17g}*hertz,1e-12)}}",
            2 * std::numbers::pi * v[std::string(coil) + "_uh"].get<double>() * 1e-6 / qi);
      }
      const ordered_json& asked = j["inputs"][std::string(coil) + "_coil"];
      const auto wound = coil::WoundCoil::of(
          {{{asked["diameter_mm"], asked["wire_mm"], asked["pitch_mm"]}, w["turns"]}});
      EXPECT_TRUE(wound);
      // Each harmonic's own, between the frequencies analysed.
      std::string r = fmt::format("{:.17g}", wound->apparent(5 * f).r_ohm);
      for (int n = 4; n >= 1; --n) {
        r = fmt::format("hertz < {:.17g} ? {:.17g} : {}", (n + 0.5) * f * 1e6,
                        wound->apparent(n * f).r_ohm, r);
      }
      return "R={" + r + "}";
    };
    return fmt::format(
        "wound network\n"
        "V1 a 0 DC 0 AC 1\n"
        "C1 a 0 {:.17g}\n"
        "L1 a m1 {:.17g}\n"
        "RL1 m1 j {}\n"
        "C2 j 0 {:.17g}\n"
        "L2 j m2 {:.17g}\n"
        "RL2 m2 out {}\n"
        "RLOAD out 0 {:.17g}\n"
        ".ac lin 5 {:.17g} {:.17g}\n"
        ".control\n"
        "set wr_singlescale\nset wr_vecnames\nset numdgt=16\n"
        "run\n"
        "let z = v(a) / (-i(v1))\n"
        "wrdata result.txt real(z) imag(z) mag(v(out))\n"
        "quit 0\n"
        ".endc\n"
        ".end\n",
        v["c1_pf"].get<double>() * 1e-12, v["l1_uh"].get<double>() * 1e-6, loss("l1"),
        v["c2_pf"].get<double>() * 1e-12, v["l2_uh"].get<double>() * 1e-6, loss("l2"),
        j["inputs"]["r3_ohm"].get<double>(), f * 1e6, 5 * f * 1e6);
  }
};

TEST_F(WoundNetworkInNgspice, GivesTheWoundNetworksImpedanceEfficiencyAndHarmonics) {
  for (const Words& options : {kBoth, Words{"--l2-coil", "40:2mm:3"}}) {
    SCOPED_TRACE(testing::PrintToString(options));
    const ordered_json j = json_of(joined(kDesign, options));
    const ordered_json& n = j["network_wound"];
    run(netlist(j), {"-n"});
    const std::vector<std::vector<long double>> rows = wrdata_rows("result.txt");
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_EQ(rows[0].size(), 4u);  // the frequency first
    const std::complex<double> z(static_cast<double>(rows[0][1]), static_cast<double>(rows[0][2]));
    const double magnitude = n["z_in"]["z_ohm"];
    EXPECT_NEAR(z.real(), n["z_in"]["r_ohm"], 1e-6 * magnitude);
    EXPECT_NEAR(z.imag(), n["z_in"]["x_ohm"], 1e-6 * magnitude);
    // 1 V at the anode: the load takes |v(out)|^2 / R3, the anode gives
    // Re(1 / z), both halved.
    const double out = static_cast<double>(rows[0][3]), r3 = j["inputs"]["r3_ohm"];
    EXPECT_NEAR(out * out / r3 / (1.0 / z).real() * 100, n["efficiency_percent"], 1e-4);
    for (std::size_t k = 1; k < 5; ++k) {
      SCOPED_TRACE(k + 1);
      const double db = 20 * std::log10(out / static_cast<double>(rows[k][3]));
      EXPECT_NEAR(db, n["harmonics"][k - 1]["equal_voltage_db"], 1e-6);
    }
  }
}

}  // namespace
}  // namespace pilnet
