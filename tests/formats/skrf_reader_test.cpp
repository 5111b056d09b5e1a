// Files scikit-rf writes, and Y, Z and version 2 files written from its
// conversions, in every unit, format and parameter: each must read as the
// S11 scikit-rf was given.
#include <gtest/gtest.h>

#include <sstream>

#include "formats/touchstone_reader.hpp"
#include "tests/formats/skrf_files.hpp"
#include "tests/ngspice/ngspice_run.hpp"

namespace pilnet::formats {
namespace {

struct Expected {
  double f_hz;
  std::complex<double> s11;
};

std::vector<Expected> expected_points(const std::filesystem::path& file) {
  std::vector<Expected> points;
  for (const std::string& line : test::file_lines(file)) {
    std::istringstream in(line);
    double f = 0, re = 0, im = 0;
    in >> f >> re >> im;
    points.push_back({f, {re, im}});
  }
  return points;
}

TEST(SkrfFiles, EveryUnitFormatParameterAndVersionReadsAsWritten) {
  test::TemporaryDirectory dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string skip = test::write_skrf_files(dir.path(), {"reader", dir.path().string()});
  if (!skip.empty()) GTEST_SKIP() << skip;
  const std::vector<std::string> manifest = test::file_lines(dir.path() / "manifest");
  // 4 units x 3 formats x 3 parameters x 2 versions, one- and two-port, and
  // version 2's own forms.
  ASSERT_GE(manifest.size(), 144u);
  for (const std::string& row : manifest) {
    std::istringstream in(row);
    std::string name, expected;
    int ports = 0;
    in >> name >> ports >> expected;
    SCOPED_TRACE(name);
    const TouchstoneRead read = read_touchstone_file((dir.path() / name).string());
    ASSERT_TRUE(read.ok()) << "line " << read.error().line << ": "
                           << problem_text(read.error().problem) << " " << read.error().word;
    EXPECT_EQ(read->ports, ports);
    EXPECT_EQ(read->reference_ohm, 50);
    const std::vector<Expected> want = expected_points(dir.path() / expected);
    ASSERT_EQ(read->points.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(read->points[i].f_hz, want[i].f_hz, 1e-9 * want[i].f_hz);
      // Decibels and degrees cost a few units of the last place.
      EXPECT_LT(std::abs(read->points[i].s11 - want[i].s11), 1e-12)
          << "at " << want[i].f_hz << " Hz: " << read->points[i].s11 << " against " << want[i].s11;
    }
  }
}

}  // namespace
}  // namespace pilnet::formats
