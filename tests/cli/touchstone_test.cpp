// sweep --touchstone: the file read back line by line, its S11 against the
// tests' own chain matrix of the network terminated in R1 at the anode and
// against ngspice, and where its 2:1 points lie beside design's band.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/sweep.hpp"
#include "model/operating_point.hpp"
#include "tests/analysis/reference_ladder.hpp"
#include "tests/cli/run_command.hpp"
#include "tests/ngspice/ngspice_fixture.hpp"

namespace pilnet {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

struct DataLine {
  std::string f, re, im;  // as written
};

struct Touchstone {
  std::vector<std::string> comments;  // after the "! "
  std::vector<std::string> options;   // lines starting with #
  std::vector<DataLine> data;
  std::vector<std::string> other;  // anything else
};

Touchstone read_touchstone(const fs::path& file) {
  Touchstone t;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("! ")) {
      t.comments.push_back(line.substr(2));
    } else if (line.starts_with('#')) {
      t.options.push_back(line);
    } else {
      std::istringstream words(line);
      DataLine d;
      std::string surplus;
      if (words >> d.f >> d.re >> d.im && !(words >> surplus) && t.options.size() == 1) {
        t.data.push_back(d);
      } else {
        t.other.push_back(line);
      }
    }
  }
  return t;
}

// The whole text as a double; the test fails on anything left over.
double number(const std::string& text) {
  char* end = nullptr;
  const double x = std::strtod(text.c_str(), &end);
  EXPECT_EQ(*end, '\0') << text;
  return x;
}

struct Case {
  const char* what;
  Words inputs;
  DesignInputs in;
  // L2 as the swept network holds it: the tune-up screen's floor of 0.001 uH
  // in the 6-byte real where BETA at its lower limit gives less.
  std::optional<long double> floored_l2;
};

const Case kCases[] = {
    {"reference",
     {"3.5", "400", "2000", "50", "135", "60", "200"},
     {3.5L, 400, 2000, 50, 135, 60, 200},
     std::nullopt},
    {"20 m, high power",
     {"14.2", "1500", "3000", "75", "150", "45", "300"},
     {14.2L, 1500, 3000, 75, 150, 45, 300},
     std::nullopt},
    {"L2 at its floor",
     {"3.5", "400", "2000", "50", "135", "0.001", "200"},
     {3.5L, 400, 2000, 50, 135, 0.001L, 200},
     0x1.0624dd2f1ap-10L},
};

class TouchstoneFile : public ::testing::Test {
 protected:
  // sweep <inputs> <options> --touchstone file --csv: the file read back, and
  // the CSV rows' first cells, the frequencies, as written.
  Touchstone write(const Words& inputs, const Words& options, std::vector<std::string>* csv_f) {
    const fs::path file = dir_.path() / "tank.s1p";
    const test::Run r =
        test::run(test::joined(test::joined({"sweep"}, inputs),
                               test::joined(options, {"--touchstone", file.string(), "--csv"})));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = test::lines_of(r.out);
    for (std::size_t i = 1; csv_f != nullptr && i < lines.size(); ++i) {
      csv_f->push_back(lines[i].substr(0, lines[i].find(',')));
    }
    return read_touchstone(file);
  }

  test::TemporaryDirectory dir_;
};

TEST_F(TouchstoneFile, ReadsBackAsS11OfTheTestsOwnLadderTerminatedInR1) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const OperatingPoint at = operating_point(c.in);
    const auto v = [](Real r) { return static_cast<long double>(r); };
    const DesignState& s = at.design;
    const test::Ladder ladder{0,       v(s.C1), v(s.L1), v(s.C2), c.floored_l2.value_or(v(s.L2)),
                              v(s.QI), {}};
    std::vector<std::string> csv_f;
    const Touchstone t = write(c.inputs, {"--from", "3", "--to", "16", "--points", "53"}, &csv_f);
    EXPECT_TRUE(t.other.empty()) << t.other.front();
    ASSERT_EQ(t.options.size(), 1u);
    EXPECT_EQ(t.options[0], "# MHz S RI R " + c.inputs[3]);
    // Each input, and what is terminated where, in the comments.
    std::string comments;
    for (const std::string& line : t.comments) comments += line + '\n';
    for (const char* name : {"F ", "P ", "V ", "R3 ", "THETA ", "BETA ", "QI "}) {
      EXPECT_NE(comments.find(std::string("\n") + name), std::string::npos) << name;
    }
    EXPECT_NE(comments.find("anode is terminated in R1 = " +
                            std::to_string(static_cast<int>(v(s.R1))) + " ohms"),
              std::string::npos)
        << comments;

    // The sweep's own frequencies, each S11 to 1e-9 of the ladder's.
    ASSERT_EQ(t.data.size(), 53u);
    ASSERT_EQ(csv_f.size(), 53u);
    const long double r1 = v(s.R1), r3 = v(s.R3);
    for (std::size_t i = 0; i < t.data.size(); ++i) {
      SCOPED_TRACE(t.data[i].f);
      EXPECT_EQ(number(t.data[i].f), number(csv_f[i]));
      test::Ladder at_f = ladder;
      at_f.f_mhz = number(t.data[i].f);
      const test::LongComplex z = test::output_impedance(at_f, r1);
      const test::LongComplex g = (z - r3) / (z + r3);
      EXPECT_NEAR(number(t.data[i].re), static_cast<double>(g.real()), 1e-9);
      EXPECT_NEAR(number(t.data[i].im), static_cast<double>(g.imag()), 1e-9);
    }

    // Every number reads back as the very double the analysis computed.
    const analysis::OutputSweep exact =
        analysis::output_sweep(analysis::sweep_design(at, 3, 16, 53));
    for (std::size_t i = 0; i < t.data.size(); ++i) {
      EXPECT_EQ(number(t.data[i].f), exact.rows[i].f_mhz);
      EXPECT_EQ(number(t.data[i].re), exact.rows[i].s11.real());
      EXPECT_EQ(number(t.data[i].im), exact.rows[i].s11.imag());
    }
  }
}

// Where |S11| of the tests' own ladder crosses 1/3 (SWR 2) between f_in, where
// it is below, and f_out, where it is above: by bisection.
long double crossing(const test::Ladder& n, long double r1, long double r3, long double f_in,
                     long double f_out) {
  for (int i = 0; i < 100; ++i) {
    const long double f = (f_in + f_out) / 2;
    test::Ladder at = n;
    at.f_mhz = f;
    const test::LongComplex z = test::output_impedance(at, r1);
    (std::abs((z - r3) / (z + r3)) < 1.0L / 3 ? f_in : f_out) = f;
  }
  return (f_in + f_out) / 2;
}

// The output side's 2:1 points beside the anode side's band that design
// reports, as the manual page states them for the reference design: a
// lossless tank reflects alike from both ends, so there they coincide; the
// coils' loss of X/200 widens the output side's band, 3.7 kHz below and
// 2.3 kHz above, and leaves the output a little off R3 at F, where the
// anode sees R1: |S11| 0.020.
TEST(TouchstoneBand, OutputSide2to1PointsBesideDesignsBand) {
  const OperatingPoint at = operating_point({3.5L, 400, 2000, 50, 135, 60, 200});
  const auto v = [](Real r) { return static_cast<long double>(r); };
  const DesignState& s = at.design;
  const test::Ladder n{0, v(s.C1), v(s.L1), v(s.C2), v(s.L2), v(s.QI), {}};
  const nlohmann::ordered_json band =
      test::design_json_of(test::reference_inputs())["network"]["bandwidth_2to1_mhz"];
  const long double low = crossing(n, v(s.R1), v(s.R3), 3.5, 3.0);
  const long double high = crossing(n, v(s.R1), v(s.R3), 3.5, 4.0);
  EXPECT_NEAR(static_cast<double>(low), 3.32084, 1e-5);
  EXPECT_NEAR(static_cast<double>(high), 3.63526, 1e-5);
  EXPECT_NEAR(static_cast<double>(low) - band["min"].get<double>(), -0.0037, 0.00005);
  EXPECT_NEAR(static_cast<double>(high) - band["max"].get<double>(), 0.0023, 0.00005);
  test::Ladder at_f = n;
  at_f.f_mhz = 3.5L;
  const test::LongComplex z = test::output_impedance(at_f, v(s.R1));
  EXPECT_NEAR(static_cast<double>(std::abs((z - v(s.R3)) / (z + v(s.R3)))), 0.020, 0.0005);
}

// Every digit a long double holds.
std::string spice_number(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", x);
  return text;
}

// The tank as the analyser sees it, written here: R1 from the anode to
// ground, each coil's loss its reactance over QI at the analysed frequency,
// and the analyser's port at the output, a source of 1 V behind R3, so that
// S11 = 2 v(out) - 1.
std::string cold_tuned_netlist(const DesignState& s, long double from_hz, long double to_hz,
                               int points) {
  const auto v = [](Real r) { return static_cast<long double>(r); };
  const auto loss = [&](const char* name, const char* a, const char* b, long double l_uh) {
    const long double per_hertz = 2 * std::numbers::pi_v<long double> * l_uh * 1e-6L / v(s.QI);
    return std::string(name) + " " + a + " " + b + " R={max(" + spice_number(per_hertz) +
           "*hertz,1e-12)}\n";
  };
  std::string t = "cold-tuned Pi-L tank seen from its output\n";
  t += "RA a 0 " + spice_number(v(s.R1)) + "\n";
  t += "C1 a 0 " + spice_number(v(s.C1) * 1e-12L) + "\n";
  t += "L1 a m1 " + spice_number(v(s.L1) * 1e-6L) + "\n";
  t += loss("RL1", "m1", "j", v(s.L1));
  t += "C2 j 0 " + spice_number(v(s.C2) * 1e-12L) + "\n";
  t += "L2 j m2 " + spice_number(v(s.L2) * 1e-6L) + "\n";
  t += loss("RL2", "m2", "out", v(s.L2));
  t += "RS p out " + spice_number(v(s.R3)) + "\n";
  t += "VS p 0 DC 0 AC 1\n";
  t += ".ac lin " + std::to_string(points) + " " + spice_number(from_hz) + " " +
       spice_number(to_hz) + "\n";
  t += ".control\n"
       "set wr_singlescale\n"
       "set wr_vecnames\n"
       "set numdgt=16\n"
       "run\n"
       "let s11 = 2 * v(out) - 1\n"
       "wrdata result.txt real(s11) imag(s11)\n"
       "quit 0\n"
       ".endc\n"
       ".end\n";
  return t;
}

class TouchstoneNgspice : public test::NgspiceTest {};

TEST_F(TouchstoneNgspice, AgreesWithTheSimulatorForTheReferenceDesign) {
  const Case& c = kCases[0];
  // Read before the simulator's run empties the directory.
  const fs::path file = dir() / "tank.s1p";
  const test::Run r = test::run(
      test::joined(test::joined({"sweep"}, c.inputs),
                   {"--from", "3", "--to", "4", "--points", "21", "--touchstone", file.string()}));
  ASSERT_EQ(r.code, 0) << r.err;
  const Touchstone t = read_touchstone(file);
  ASSERT_EQ(t.data.size(), 21u);
  run(cold_tuned_netlist(operating_point(c.in).design, 3e6, 4e6, 21));
  const std::vector<std::vector<long double>> rows = wrdata_rows("result.txt");
  ASSERT_EQ(rows.size(), 21u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(t.data[i].f);
    ASSERT_EQ(rows[i].size(), 3u);
    EXPECT_NEAR(static_cast<double>(rows[i][0]), number(t.data[i].f) * 1e6, 1e-6);
    EXPECT_NEAR(number(t.data[i].re), static_cast<double>(rows[i][1]), 1e-9);
    EXPECT_NEAR(number(t.data[i].im), static_cast<double>(rows[i][2]), 1e-9);
  }
}

}  // namespace
}  // namespace pilnet
