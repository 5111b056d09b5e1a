// The turns to move a tap by, against the tests' own loop-by-loop inductance
// of a coil of whole turns.
#include "analysis/tap_change.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/coil/loops.hpp"

namespace pilnet::analysis {
namespace {

// The reference design's L1 on a 75 mm form of 2.6 mm wire at twice its
// diameter.
const coil::Winding kL1{75, 2.6, 5.2};

double loops_uh(int turns) {
  return test::loops_inductance(kL1.diameter_mm / 2e3, kL1.wire_mm / 2e3, kL1.pitch_mm * 1e-3, 0,
                                turns) *
         1e6;
}

TEST(TapChange, MovesTheTapByTheTurnsBetweenTheTwoInductances) {
  // Built with 36 turns where the design wants 30, and the other way round.
  struct Case {
    int built, designed;
  };
  for (const Case c : {Case{36, 30}, Case{30, 36}, Case{12, 13}}) {
    SCOPED_TRACE(testing::Message() << c.built << " turns built, " << c.designed << " designed");
    const auto t = tap_change(kL1, loops_uh(c.built), loops_uh(c.designed));
    ASSERT_TRUE(t);
    // The coil layer's inductance is within 0.25 % of the loops' sum: some
    // 0.05 turn at each end.
    EXPECT_NEAR(t->turns_now, c.built, 0.1);
    EXPECT_NEAR(t->turns_wanted, c.designed, 0.1);
    EXPECT_NEAR(t->change, c.designed - c.built, 0.15);
    EXPECT_DOUBLE_EQ(t->change, t->turns_wanted - t->turns_now);
    EXPECT_EQ(t->change_quarter, c.designed - c.built);
  }
}

TEST(TapChange, AnInductanceNoTurnsGiveIsTheCoilLayersFault) {
  EXPECT_EQ(tap_change(kL1, 0, 30).fault(), coil::Fault::NotPositive);
  EXPECT_EQ(tap_change(kL1, 30, 1e9).fault(), coil::Fault::NoTurns);
  EXPECT_EQ(tap_change({75, 2.6, 2}, 30, 20).fault(), coil::Fault::PitchBelowWire);
}

}  // namespace
}  // namespace pilnet::analysis
