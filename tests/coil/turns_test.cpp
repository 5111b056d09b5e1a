// Winding for an inductance: the turns give it back, the quarter turn is the
// nearest a builder can count, and what cannot be wound is a defined fault.
#include "coil/turns.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "coil/inductance.hpp"

namespace pilnet {
namespace {

using coil::Fault;
using coil::Winding;

TEST(TurnsFor, GivesTheInductanceBackTo1e9) {
  const struct {
    Winding w;
    double l_uh;
  } cases[] = {
      {{75, 2.6, 5.2}, 32.15},  // the reference design's L1
      {{50, 2.6, 5.2}, 3.94},   // its L2
      {{75, 2.6, 5.2}, 0.9},    // a 10 m tap's worth
      {{25, 1, 1}, 120},        // close wound, many turns
      {{150, 6.35, 12.7}, 8},   // copper tube, p = 2 d
      {{20, 1.6, 30}, 0.02},    // well spaced, under one turn
      {{75, 2.6, 5.2}, 4000},   // a long coil
  };
  for (const auto& c : cases) {
    const auto t = coil::turns_for(c.w, c.l_uh);
    ASSERT_TRUE(t) << c.l_uh;
    EXPECT_NEAR(coil::inductance_uh(c.w, t->turns) / c.l_uh, 1, 1e-9) << c.l_uh;
    EXPECT_EQ(std::fmod(t->turns_quarter * 4, 1), 0) << c.l_uh;
    EXPECT_LE(std::abs(t->turns_quarter - t->turns), 0.125) << c.l_uh;
    EXPECT_EQ(t->l_uh_quarter, coil::inductance_uh(c.w, t->turns_quarter)) << c.l_uh;
  }
}

TEST(TurnsFor, ReportsWhatCannotBeWound) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Winding good{75, 2.6, 5.2};
  const struct {
    const char* what;
    Winding w;
    double l_uh;
    Fault fault;
  } cases[] = {
      {"pitch below the wire", {75, 2.6, 2.5}, 10, Fault::PitchBelowWire},
      {"wire as thick as the coil", {2.6, 2.6, 5.2}, 10, Fault::WireNotBelowDiameter},
      {"no diameter", {0, 2.6, 5.2}, 10, Fault::NotPositive},
      {"negative wire", {75, -1, 5.2}, 10, Fault::NotPositive},
      {"pitch not a number", {75, 2.6, nan}, 10, Fault::NotPositive},
      {"infinite diameter", {inf, 2.6, 5.2}, 10, Fault::NotPositive},
      {"no inductance", good, 0, Fault::NotPositive},
      {"negative inductance", good, -3, Fault::NotPositive},
      {"inductance not a number", good, nan, Fault::NotPositive},
      {"infinite inductance", good, inf, Fault::NotPositive},
      {"more than ten thousand turns", good, 1e6, Fault::NoTurns},
      {"less than a quarter turn", good, 0.001, Fault::NoTurns},
  };
  for (const auto& c : cases) {
    const auto t = coil::turns_for(c.w, c.l_uh);
    ASSERT_FALSE(t) << c.what;
    EXPECT_EQ(t.fault(), c.fault) << c.what;
  }
}

TEST(QuarterTurns, RoundsToTheNearestQuarterAndNeverBelowAQuarter) {
  EXPECT_EQ(coil::quarter_turns(12.37), 12.25);
  EXPECT_EQ(coil::quarter_turns(12.38), 12.5);
  EXPECT_EQ(coil::quarter_turns(0.05), 0.25);
}

}  // namespace
}  // namespace pilnet
