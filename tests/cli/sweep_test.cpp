// sweep's three formats, its default range and the network it sweeps.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/sweep/sweep_output.hpp"
#include "tests/analysis/reference_ladder.hpp"
#include "tests/cli/run_command.hpp"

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
  const pilnet::test::Run csv =
      pilnet::test::run(sweep_args(pilnet::test::reference_inputs(), {"--csv"}));
  const pilnet::test::Run json =
      pilnet::test::run(sweep_args(pilnet::test::reference_inputs(), {"--json"}));
  ASSERT_EQ(csv.code, 0);
  ASSERT_EQ(json.code, 0);
  EXPECT_EQ(csv.err + json.err, "");
  std::string header;
  const auto rows = csv_rows(csv.out, &header);
  EXPECT_EQ(header, "f_mhz,r_ohm,x_ohm,z_ohm,angle_deg,swr");
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(json.out)["points"];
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

TEST(SweepCommand, TheTableIsAlignedWithOneRowPerPoint) {
  const pilnet::test::Run r = pilnet::test::run(
      sweep_args(pilnet::test::reference_inputs(), {"--from", "3", "--to", "4", "--points", "7"}));
  ASSERT_EQ(r.code, 0);
  std::istringstream in(r.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_NE(lines[0].find("angle_deg"), std::string::npos);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), lines[0].size()) << line;
  EXPECT_EQ(lines[1].substr(0, 15), "              3");
  EXPECT_EQ(lines[7].substr(0, 15), "              4");
}

// At F the sweep sees the network the tune-up screen holds: the design's, but
// with L2 lifted to its floor of 0.001 uH where BETA at its lower limit gives
// less; checked against the tests' own ladder with that L2.
TEST(SweepCommand, SweepsTheNetworkAsTheTuneupScreenHoldsIt) {
  for (const char* beta : {"60", "0.001"}) {
    SCOPED_TRACE(beta);
    std::vector<std::string> in = pilnet::test::reference_inputs();
    in[5] = beta;
    const nlohmann::ordered_json values = pilnet::test::design_json_of(in)["values"];
    const double l2 = values["l2_uh"];
    // The floor as the 6-byte real holds it.
    const double floored_l2 = std::string(beta) == "60" ? l2 : 0x1.0624dd2f1ap-10;
    EXPECT_EQ(std::string(beta) == "60", l2 >= 0.001) << l2;
    const pilnet::test::LongComplex z =
        pilnet::test::anode_impedance({3.5L,
                                       values["c1_pf"].get<double>(),
                                       values["l1_uh"].get<double>(),
                                       values["c2_pf"].get<double>(),
                                       floored_l2,
                                       200,
                                       {50, 0}});
    const pilnet::test::Run r =
        pilnet::test::run(sweep_args(in, {"--from", "3.5", "--to", "3.6", "--csv"}));
    ASSERT_EQ(r.code, 0);
    std::string header;
    const std::vector<double> row = csv_rows(r.out, &header).front();
    EXPECT_NEAR(row[1], z.real(), 1e-9 * std::abs(z));
    EXPECT_NEAR(row[2], z.imag(), 1e-9 * std::abs(z));
  }
}

// A network that absorbs nothing has an infinite SWR: no value in every
// format alike. A zero of either sign is written 0.
TEST(SweepOutput, AnInfiniteSwrIsNoValueInEveryFormat) {
  analysis::DesignSweep swept;
  swept.rows = {{3, {-0.0, -1}, INFINITY}};
  const auto written = [&](SweepFormat format) {
    std::ostringstream out;
    write_sweep(out, swept, format);
    return out.str();
  };
  EXPECT_EQ(written(SweepFormat::Table),
            "          f_mhz        r_ohm        x_ohm        z_ohm    angle_deg          swr\n"
            "              3            0           -1            1          -90          ---\n");
  EXPECT_EQ(written(SweepFormat::Csv),
            "f_mhz,r_ohm,x_ohm,z_ohm,angle_deg,swr\n"
            "3,0,-1,1,-90,\n");
  const nlohmann::ordered_json j =
      nlohmann::ordered_json::parse(written(SweepFormat::Json))["points"];
  EXPECT_TRUE(j[0]["swr"].is_null());
  EXPECT_EQ(j[0]["r_ohm"].dump(), "0.0");
  EXPECT_EQ(j[0]["angle_deg"], -90.0);
}

TEST(SweepCommand, ADesignWithoutComponentsSweepsNothingAndSaysWhy) {
  const pilnet::test::Run r =
      pilnet::test::run(sweep_args({"3.5", "0.1", "1e20", "50", "135", "60", "200"}, {"--csv"}));
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("pilnet: no network to sweep: A result is too large", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;

  // spice likewise writes no netlist, so `spice > x.cir && ngspice -b x.cir`
  // stops at once; the design report still reports the panel with code 0.
  const pilnet::test::Run netlist =
      pilnet::test::run({"spice", "3.5", "0.1", "1e20", "50", "135", "60", "200"});
  EXPECT_EQ(netlist.code, 3);
  EXPECT_EQ(netlist.out, "");
  EXPECT_EQ(netlist.err.rfind("pilnet: no network to write: A result is too large", 0), 0u)
      << netlist.err;
  EXPECT_EQ(pilnet::test::run({"design", "3.5", "0.1", "1e20", "50", "135", "60", "200"}).code, 0);
}

}  // namespace
}  // namespace pilnet::cli::test
