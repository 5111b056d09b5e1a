// The misbuilt tank's sweep written by scikit-rf in MHz, Hz and GHz, as RI,
// MA and DB, in versions 1 and 2, read back and fitted: every file gives the
// same fit, and that the tank the sweep was made of.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "analysis/tank_fit.hpp"
#include "formats/touchstone_reader.hpp"
#include "model/operating_point.hpp"
#include "tests/analysis/measured_tank.hpp"
#include "tests/formats/skrf_files.hpp"
#include "tests/ngspice/ngspice_run.hpp"

namespace pilnet::analysis {
namespace {

std::string exact(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

TankSweep sweep_of(const formats::Touchstone& file) {
  TankSweep s;
  s.z0_ohm = file.reference_ohm;
  for (const formats::TouchstonePoint& p : file.points) s.points.push_back({p.f_hz / 1e6, p.s11});
  return s;
}

TEST(TankFitFiles, EveryUnitFormatAndVersionGivesTheSameFit) {
  const test::Tank t = test::misbuilt_reference(1.5, 0.8, 150);
  test::TemporaryDirectory dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string skip = test::write_skrf_files(
      dir.path(),
      {"tank", dir.path().string(), exact(t.c1_pf), exact(t.l1_uh), exact(t.c2_pf), exact(t.l2_uh),
       exact(t.q_l1), exact(t.r1_ohm), exact(t.z0_ohm), "2.5", "5", "201"});
  if (!skip.empty()) GTEST_SKIP() << skip;
  const std::vector<std::string> files = test::file_lines(dir.path() / "manifest");
  ASSERT_EQ(files.size(), 18u);  // 3 units x 3 formats x 2 versions

  const OperatingPoint at = operating_point({3.5L, 400, 2000, 50, 135, 60, 200});
  std::optional<TankValues> first;
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    const formats::TouchstoneRead read =
        formats::read_touchstone_file((dir.path() / name).string());
    ASSERT_TRUE(read.ok()) << formats::problem_text(read.error().problem);
    const TankFit fit = fit_tank(at, sweep_of(*read));
    ASSERT_TRUE(fit.fitted);
    const TankValues& v = fit.fitted->values;
    EXPECT_NEAR(v.l1_uh / t.l1_uh, 1, 1e-6);
    EXPECT_NEAR(v.c1_pf / t.c1_pf, 1, 1e-6);
    EXPECT_NEAR(v.q_l1 / t.q_l1, 1, 1e-6);
    if (!first) {
      first = v;
      continue;
    }
    EXPECT_NEAR(v.c1_pf / first->c1_pf, 1, 1e-9);
    EXPECT_NEAR(v.l1_uh / first->l1_uh, 1, 1e-9);
    EXPECT_NEAR(v.c2_pf / first->c2_pf, 1, 1e-9);
    EXPECT_NEAR(v.l2_uh / first->l2_uh, 1, 1e-9);
    EXPECT_NEAR(v.q_l1 / first->q_l1, 1, 1e-9);
  }
}

}  // namespace
}  // namespace pilnet::analysis
