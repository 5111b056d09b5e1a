// The netlist from `spice`, run unchanged by ngspice, against `design --json`.
#include <gtest/gtest.h>

#include <complex>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/run_command.hpp"
#include "tests/ngspice/ngspice_fixture.hpp"

namespace pilnet::cli::test {
namespace {

namespace fs = std::filesystem;
using Complex = std::complex<double>;

// One AC analysis as ngspice writes it in an ASCII raw file (full double
// precision): each vector by name, one value per frequency point.
using Vectors = std::map<std::string, std::vector<Complex>>;

Vectors read_raw(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> names;
  std::size_t variables = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("No. Variables:", 0) == 0) variables = std::stoul(line.substr(14));
    if (line == "Variables:") {
      for (std::size_t i = 0; i < variables; ++i) {
        std::string index, name, type;
        in >> index >> name >> type;
        names.push_back(name);
      }
    }
    if (line.rfind("Values:", 0) == 0) break;
  }
  Vectors v;
  for (std::string index; in >> index;) {
    for (const std::string& name : names) {
      std::string cell;
      in >> cell;
      const auto comma = cell.find(',');
      v[name].emplace_back(std::stod(cell.substr(0, comma)), std::stod(cell.substr(comma + 1)));
    }
  }
  return v;
}

class SpiceNetlist : public pilnet::test::NgspiceTest {
 protected:
  // The netlist of `spice <args>` run by ngspice -b as it stands: once for its
  // own printed table, once more with the raw file asked for on the command
  // line, for the values in full precision.
  Vectors simulate(const std::vector<std::string>& args) {
    std::vector<std::string> command{"spice"};
    command.insert(command.end(), args.begin(), args.end());
    const pilnet::test::Run r = pilnet::test::run(command);
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string log = run(r.out);
    EXPECT_EQ(log.find("rror"), std::string::npos) << log;
    EXPECT_EQ(log.find("arning"), std::string::npos) << log;
    EXPECT_NE(log.find("vm(a)"), std::string::npos) << log;
    EXPECT_NE(log.find("mag(i(va))"), std::string::npos) << log;
    run(r.out, {"-r", "out.raw"}, {"SPICE_ASCIIRAWFILE=1"});
    return read_raw(dir() / "out.raw");
  }
};

void expect_relative(double got, double want, const char* what) {
  EXPECT_NEAR(got, want, 1e-6 * std::fabs(want)) << what;
}

const std::vector<std::vector<std::string>> kDesigns = {
    {"3.5", "400", "2000", "50", "135", "60", "200"},
    {"0.1", "10", "100", "1", "90.001", "0.001", "40"},
    {"35", "1500", "3000", "600", "175", "88", "999999.9"},
    {"14.2", "1000", "100", "50", "120", "30", "100"},
    {"3.5", "400", "2000", "50", "175", "60", "40"},
    {"50", "0.05", "0.5", "0", "200", "-5", "1"},  // every input limited
};

TEST_F(SpiceNetlist, NgspiceFindsTheDesignReportsVoltagesCurrentAndImpedance) {
  for (const std::vector<std::string>& in : kDesigns) {
    std::string what;
    for (const std::string& v : in) what += v + ' ';
    SCOPED_TRACE(what);
    const nlohmann::ordered_json n = pilnet::test::design_json_of(in)["network"];
    ASSERT_TRUE(n.is_object());
    const Vectors v = simulate(in);
    ASSERT_EQ(v.count("v(a)") + v.count("v(j)") + v.count("v(out)") + v.count("i(va)"), 4u);
    ASSERT_EQ(v.at("v(a)").size(), 1u);
    expect_relative(v.at("frequency")[0].real(),
                    double(pilnet::test::design_json_of(in)["inputs"]["f_mhz"]) * 1e6, "frequency");
    expect_relative(std::abs(v.at("v(a)")[0]), n["anode_v_peak"], "anode");
    expect_relative(std::abs(v.at("v(j)")[0]), n["stress"]["c2"]["v_peak"], "junction");
    expect_relative(std::abs(v.at("v(out)")[0]), n["load"]["v_peak"], "load");
    const Complex i_in = -v.at("i(va)")[0];  // into the network
    expect_relative(std::abs(i_in), double(n["anode_v_peak"]) / double(n["z_in"]["z_ohm"]),
                    "input current");
    const Complex z = v.at("v(a)")[0] / i_in;
    const double magnitude = n["z_in"]["z_ohm"];
    EXPECT_NEAR(z.real(), n["z_in"]["r_ohm"], 1e-6 * magnitude);
    EXPECT_NEAR(z.imag(), n["z_in"]["x_ohm"], 1e-6 * magnitude);
  }
}

TEST_F(SpiceNetlist, TheAnalysisCoversTheRangeAsked) {
  std::vector<std::string> args = kDesigns[0];
  for (const char* option : {"--from", "3", "--to", "4", "--points", "5"}) args.push_back(option);
  const Vectors v = simulate(args);
  ASSERT_EQ(v.at("frequency").size(), 5u);
  EXPECT_DOUBLE_EQ(v.at("frequency").front().real(), 3e6);
  EXPECT_DOUBLE_EQ(v.at("frequency").back().real(), 4e6);
}

// The netlist's coil losses follow the frequency as the sweep's X/QI do, so
// the simulator and the sweep find the same impedance over the whole range.
TEST_F(SpiceNetlist, NgspiceAndTheSweepAgreeOverTheRange) {
  const std::vector<std::string> range{"--from", "3.15", "--to", "3.85", "--points", "15"};
  std::vector<std::string> args = kDesigns[0];
  args.insert(args.end(), range.begin(), range.end());
  const Vectors v = simulate(args);
  std::vector<std::string> sweep{"sweep"};
  sweep.insert(sweep.end(), args.begin(), args.end());
  sweep.push_back("--json");
  const pilnet::test::Run swept = pilnet::test::run(sweep);
  ASSERT_EQ(swept.code, 0) << swept.err;
  const nlohmann::ordered_json rows = nlohmann::ordered_json::parse(swept.out)["points"];
  ASSERT_EQ(v.at("frequency").size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].dump());
    expect_relative(v.at("frequency")[i].real(), double(rows[i]["f_mhz"]) * 1e6, "frequency");
    const Complex z = v.at("v(a)")[i] / -v.at("i(va)")[i];
    const double magnitude = rows[i]["z_ohm"];
    EXPECT_NEAR(z.real(), rows[i]["r_ohm"], 1e-6 * magnitude);
    EXPECT_NEAR(z.imag(), rows[i]["x_ohm"], 1e-6 * magnitude);
  }
}

}  // namespace
}  // namespace pilnet::cli::test
