// Touchstone files as analysers and other programs write them, read for S11.
#include "formats/touchstone_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "tests/ngspice/ngspice_run.hpp"

namespace pilnet::formats {
namespace {

using Complex = std::complex<double>;

struct Point {
  double f_hz;
  Complex s11;
};

struct Accepted {
  const char* what;
  const char* text;
  std::optional<int> ports;
  std::vector<Point> want;
  double reference_ohm = 50;
};

Complex polar_deg(double magnitude, double degrees) {
  return std::polar(magnitude, degrees * std::numbers::pi / 180);
}

// S11 of Z ohms against r.
Complex s_of_z(Complex z, double r) {
  return (z - r) / (z + r);
}

const Accepted kAccepted[] = {
    {"an analyser's export: Hz, one point a line, CRLF, tabs, trailing comments",
     "! exported sweep\r\n# Hz S RI R 50\r\n3500000\t0.25\t-0.5 ! marker 1\r\n"
     "\r\n3600000 -0.125 0.75\r\n",
     1,
     {{3.5e6, {0.25, -0.5}}, {3.6e6, {-0.125, 0.75}}}},
    {"the defaults of an empty option line: GHz, S, MA, R 50",
     "#\n0.0035 0.5 90\n",
     1,
     {{3.5e6, polar_deg(0.5, 90)}}},
    {"option words in any order and letter case",
     "# r 75 ri s mhz\n3.5 0.1 0.2\n",
     1,
     {{3.5e6, {0.1, 0.2}}},
     75},
    {"the same option line twice",
     "# kHz S DB R 50\n3500 -6 45\n# KHZ s db r 50.0\n3600 -20 0\n",
     1,
     {{3.5e6, polar_deg(std::pow(10.0, -6.0 / 20), 45)}, {3.6e6, {0.1, 0}}}},
    {"a two-port's frequency continued on a second line",
     "# MHz S RI R 50\n3.5 0.1 0.2 0.9 0\n 0.9 0 0.3 0.4\n3.6 0.5 0.6 0.9 0 0.9 0 0.3 0.4\n",
     2,
     {{3.5e6, {0.1, 0.2}}, {3.6e6, {0.5, 0.6}}}},
    {"a version 1 two-port's noise parameters after its network data",
     "# MHz S MA R 50\n3.5 0.5 10 0.9 0 0.9 0 0.3 0\n3.6 0.6 20 0.9 0 0.9 0 0.3 0\n"
     "3.5 1.2 0.5 30 0.3\n3.6 1.3 0.5 31 0.3\n",
     2,
     {{3.5e6, polar_deg(0.5, 10)}, {3.6e6, polar_deg(0.6, 20)}}},
    {"a one-port's Z in version 1, normalised to R",
     "# MHz Z RI R 50\n3.5 1.4 0.4\n",
     1,
     {{3.5e6, s_of_z({70, 20}, 50)}}},
    {"a one-port's Z in version 2, in ohms",
     "[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
     "[Network Data]\n3.5 70 20\n[End]\n",
     1,
     {{3.5e6, s_of_z({70, 20}, 50)}}},
    {"version 2: information skipped, [Reference] on the next line, noise data skipped",
     "[Version] 2.1\n# MHz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
     "[Number of Frequencies] 1\n[Number of Noise Frequencies] 1\n[Reference]\n 75 50\n"
     "[Begin Information]\nanything at all 1 2 3\n[End Information]\n[Network Data]\n"
     "3.5 0.1 0.2 0.9 0 0.9 0 0.3 0.4\n[Noise Data]\n3.5 1.2 0.5 30 0.3\n[End]\n! done\n",
     std::nullopt,
     {{3.5e6, {0.1, 0.2}}},
     75},
};

TEST(TouchstoneReader, ReadsWhatProgramsWrite) {
  for (const Accepted& c : kAccepted) {
    SCOPED_TRACE(c.what);
    const TouchstoneRead read = read_touchstone(c.text, c.ports);
    ASSERT_TRUE(read.ok()) << problem_text(read.error().problem) << " at line "
                           << read.error().line;
    EXPECT_EQ(read->reference_ohm, c.reference_ohm);
    ASSERT_EQ(read->points.size(), c.want.size());
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_DOUBLE_EQ(read->points[i].f_hz, c.want[i].f_hz);
      EXPECT_NEAR(std::abs(read->points[i].s11 - c.want[i].s11), 0, 1e-15);
    }
  }
}

TEST(TouchstoneReader, KnowsEachPointsLineAndTheFilesForm) {
  const TouchstoneRead read = read_touchstone("! a\n# MHz Y MA R 50\n\n3.5 0.5 0\n3.6 0.5 0\n", 1);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->version, 1);
  EXPECT_EQ(read->unit, FrequencyUnit::MHz);
  EXPECT_EQ(read->parameter, Parameter::Y);
  EXPECT_EQ(read->format, DataFormat::MA);
  ASSERT_EQ(read->points.size(), 2u);
  EXPECT_EQ(read->points[0].line, 4u);
  EXPECT_EQ(read->points[1].line, 5u);
}

TEST(TouchstoneReader, TakesThePortsFromTheName) {
  struct Name {
    const char* path;
    std::optional<int> ports;
    bool touchstone;
  };
  const Name kNames[] = {
      {"tank.s1p", 1, true},
      {"dir.x/ANT.S2P", 2, true},
      {"big.s12p", 12, true},
      {"v2.ts", std::nullopt, true},
      {"tank.s0p", std::nullopt, false},
      {"tank.sp", std::nullopt, false},
      {"tank.csv", std::nullopt, false},
      {"s1p", std::nullopt, false},
      {"dir.s1p/tank", std::nullopt, false},
  };
  for (const Name& n : kNames) {
    SCOPED_TRACE(n.path);
    EXPECT_EQ(ports_of_name(n.path), n.ports);
    EXPECT_EQ(touchstone_name(n.path), n.touchstone);
  }
}

TEST(TouchstoneReader, ReadsAFileAndRefusesWhatCannotBeRead) {
  test::TemporaryDirectory dir;
  ASSERT_FALSE(dir.path().empty());
  const auto file = dir.path() / "tank.S1P";
  std::ofstream(file) << "# MHz S RI R 50\n3.5 0.1 0.2\n";
  const TouchstoneRead read = read_touchstone_file(file.string());
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->points.size(), 1u);

  const auto missing = read_touchstone_file((dir.path() / "missing.s1p").string());
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().problem, TouchstoneProblem::CannotRead);
  EXPECT_EQ(missing.error().line, 0u);
  EXPECT_FALSE(missing.error().word.empty());  // the system's reason

  std::filesystem::create_directory(dir.path() / "folder.s1p");
  EXPECT_EQ(read_touchstone_file((dir.path() / "folder.s1p").string()).error().problem,
            TouchstoneProblem::CannotRead);
  EXPECT_EQ(read_touchstone_file((dir.path() / "tank.txt").string()).error().problem,
            TouchstoneProblem::NotTouchstoneName);
  std::ofstream(dir.path() / "three.s3p") << "# MHz S RI R 50\n";
  EXPECT_EQ(read_touchstone_file((dir.path() / "three.s3p").string()).error().problem,
            TouchstoneProblem::UnsupportedPorts);
}

}  // namespace
}  // namespace pilnet::formats
