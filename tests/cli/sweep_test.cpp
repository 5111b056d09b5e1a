// sweep's three formats, its default range and the network it sweeps.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.hpp"

namespace pilnet::cli::test {
namespace {

std::vector<std::string> sweep_args(std::vector<std::string> inputs,
                                    const std::vector<std::string>& options) {
  inputs.insert(inputs.begin(), "sweep");
  inputs.insert(inputs.end(), options.begin(), options.end());
  return inputs;
}

std::vector<std::vector<double>> csv_rows(const std::string& text, std::string* header) {
  std::istringstream in(text);
  std::getline(in, *header);
  std::vector<std::vector<double>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<double> row;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) row.push_back(std::stod(cell));
    rows.push_back(row);
  }
  return rows;
}

TEST(SweepCommand, CsvAndJsonCarryTheSameRowsAtFullPrecision) {
  const CliResult csv = run_pilnet(sweep_args(reference_inputs(), {"--csv"}));
  const CliResult json = run_pilnet(sweep_args(reference_inputs(), {"--json"}));
  ASSERT_EQ(csv.code, 0);
  ASSERT_EQ(json.code, 0);
  EXPECT_EQ(csv.err + json.err, "");
  std::string header;
  const auto rows = csv_rows(csv.out, &header);
  EXPECT_EQ(header, "f_mhz,r_ohm,x_ohm,z_ohm,angle_deg,swr");
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(json.out);
  ASSERT_EQ(rows.size(), 101u);  // the default
  ASSERT_EQ(j.size(), 101u);
  // The default range: F / 1.1 to F * 1.1.
  EXPECT_DOUBLE_EQ(rows.front()[0], 3.5 / 1.1);
  EXPECT_DOUBLE_EQ(rows.back()[0], 3.5 * 1.1);
  const char* keys[] = {"f_mhz", "r_ohm", "x_ohm", "z_ohm", "angle_deg", "swr"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 6u);
    for (std::size_t c = 0; c < 6; ++c) EXPECT_EQ(rows[i][c], j[i][keys[c]]) << i << keys[c];
    EXPECT_NEAR(rows[i][3], std::hypot(rows[i][1], rows[i][2]), 1e-9 * rows[i][3]);
  }
}

TEST(SweepCommand, TheTableIsAlignedIn80ColumnsWithOneRowPerPoint) {
  const CliResult r =
      run_pilnet(sweep_args(reference_inputs(), {"--from", "3", "--to", "4", "--points", "7"}));
  ASSERT_EQ(r.code, 0);
  std::istringstream in(r.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_NE(lines[0].find("angle_deg"), std::string::npos);
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 80u);
    EXPECT_EQ(line.size(), lines[0].size()) << line;
  }
  EXPECT_EQ(lines[1].substr(0, 15), "              3");
  EXPECT_EQ(lines[7].substr(0, 15), "              4");
}

// At F the sweep sees what the design report sees, except where the tune-up
// screen's floor lifts L2 (BETA at its lower limit gives L2 below 0.001 uH).
TEST(SweepCommand, SweepsTheNetworkAsTheTuneupScreenHoldsIt) {
  for (const char* beta : {"60", "0.001"}) {
    SCOPED_TRACE(beta);
    std::vector<std::string> in = reference_inputs();
    in[5] = beta;
    const double r_design = design_json_of(in)["network"]["input"]["R"];
    const CliResult r = run_pilnet(sweep_args(in, {"--from", "3.5", "--to", "3.6", "--csv"}));
    ASSERT_EQ(r.code, 0);
    std::string header;
    const double r_swept = csv_rows(r.out, &header).front()[1];
    if (std::string(beta) == "60") {
      EXPECT_NEAR(r_swept, r_design, 1e-12 * r_design);
    } else {
      EXPECT_GT(std::fabs(r_swept - r_design), 1e-9 * r_design);
    }
  }
}

TEST(SweepCommand, ADesignWithoutComponentsSweepsNothingAndSaysWhy) {
  const CliResult r =
      run_pilnet(sweep_args({"3.5", "0.1", "1e20", "50", "135", "60", "200"}, {"--csv"}));
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("pilnet: no network to sweep: A result is too large", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;

  // spice likewise writes no netlist, so `spice > x.cir && ngspice -b x.cir`
  // stops at once; the design report still reports the panel with code 0.
  const CliResult netlist = run_pilnet({"spice", "3.5", "0.1", "1e20", "50", "135", "60", "200"});
  EXPECT_EQ(netlist.code, 3);
  EXPECT_EQ(netlist.out, "");
  EXPECT_EQ(netlist.err.rfind("pilnet: no network to write: A result is too large", 0), 0u)
      << netlist.err;
  EXPECT_EQ(run_pilnet({"design", "3.5", "0.1", "1e20", "50", "135", "60", "200"}).code, 0);
}

}  // namespace
}  // namespace pilnet::cli::test
