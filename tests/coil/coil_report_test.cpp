// One coil wound for an inductance, as the builder gets it: its Q against
// published worked coils and the tests' own loop-by-loop computation, its
// flags, and the faults of what cannot be asked.
#include "coil/coil_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "tests/coil/loops.hpp"

namespace pilnet {
namespace {

using coil::Fault;
using coil::Flag;
using coil::Winding;

bool has(const coil::Flags& flags, Flag f) {
  return std::find(flags.begin(), flags.end(), f) != flags.end();
}

TEST(CoilQ, ReachesMedhurstsBestCoil) {
  // Medhurst's Q of a coil of the best proportions, 100 r sqrt(f) with r the
  // radius in cm and f in MHz, as R. Karlquist worked it for a loading coil
  // 8.5 in across at 1.8 MHz, turns about a tube diameter apart: 1.27 x 100 x
  // 8.5 x sqrt(1.8) = 1448 (TowerTalk mailing list, 3 Aug. 2025; the same
  // rule is drawn in Reference Data for Radio Engineers, radius in cm).
  // Here l = D, 17 turns of 1/4 in tube at p = 2 d.
  const double inch = 25.4;
  const Winding tube{8.5 * inch, 0.25 * inch, 0.5 * inch};
  const auto c = coil::figures_of(tube, 17, 1.8);
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->q / 1448, 1, 0.05);
  // And an L1 of this program's size, 75 mm across with 2.6 mm wire at 3.5
  // MHz: 100 x 3.75 x sqrt(3.5) = 702.
  const Winding wire{75, 2.6, 5.2};
  const auto d = coil::figures_of(wire, 75 / 5.2, 3.5);
  ASSERT_TRUE(d);
  EXPECT_NEAR(d->q / (100 * 3.75 * std::sqrt(3.5)), 1, 0.05);
}

TEST(CoilQ, IsTheLoopSumsInductanceOverMedhurstsResistance) {
  // Ten turns at p = 2 d with l = D: Medhurst's factor 1.67 stands in his
  // table there. L by the tests' own sum of loops, R by the skin formula.
  const double f = 3.5;
  const Winding w{52, 2.6, 5.2};
  const auto c = coil::figures_of(w, 10, f);
  ASSERT_TRUE(c);
  const double l = test::loops_inductance(26e-3, 1.3e-3, 5.2e-3, 0, 10);
  const double wire = 10 * std::hypot(std::numbers::pi * 52e-3, 5.2e-3);
  const double rs = std::sqrt(std::numbers::pi * f * 1e6 * 4e-7 * std::numbers::pi * 1.72e-8);
  const double r = wire * rs / (std::numbers::pi * 2.6e-3) * 1.67;
  EXPECT_NEAR(c->r_ac_ohm / r, 1, 1e-9);
  EXPECT_NEAR(c->q / (2 * std::numbers::pi * f * 1e6 * l / r), 1, 2.5e-3);
  EXPECT_TRUE(c->flags.empty());
}

TEST(Wind, ReportsTheCoilForTheInductance) {
  // The reference design's L1 on 75 mm with 2.6 mm wire spaced a diameter.
  const auto r = coil::wind({75, 2.6, 5.2}, 32.15, 3.5);
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->figures.l_uh / 32.15, 1, 1e-9);
  EXPECT_EQ(r->figures.turns, r->turns.turns);
  EXPECT_NEAR(r->figures.length_mm, r->turns.turns * 5.2, 1e-9);
  EXPECT_GT(r->figures.srf_mhz, 3.5);
  EXPECT_TRUE(r->figures.flags.empty());
}

TEST(Wind, FlagsWhatTheFiguresHoldUnder) {
  // Many turns of thin wire far up in frequency: above its self-resonance,
  // thinner than ten skin depths at 0.1 MHz, turns twelve diameters apart.
  const auto above = coil::figures_of({50, 1, 2}, 200, 30);
  ASSERT_TRUE(above);
  EXPECT_TRUE(has(above->flags, Flag::AboveSelfResonance));
  const auto thin = coil::figures_of({10, 0.3, 0.3}, 20, 0.1);
  ASSERT_TRUE(thin);
  EXPECT_TRUE(has(thin->flags, Flag::WireThinForSkinDepth));
  const auto sparse = coil::figures_of({75, 1, 12}, 5, 3.5);
  ASSERT_TRUE(sparse);
  EXPECT_TRUE(has(sparse->flags, Flag::ProximityOutsideTable));
}

TEST(Wind, ReportsWhatCannotBeAsked) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Winding w{75, 2.6, 5.2};
  EXPECT_EQ(coil::wind(w, 10, 0).fault(), Fault::NotPositive);
  EXPECT_EQ(coil::wind(w, 10, nan).fault(), Fault::NotPositive);
  EXPECT_EQ(coil::wind({75, 2.6, 2}, 10, 3.5).fault(), Fault::PitchBelowWire);
  EXPECT_EQ(coil::wind(w, 1e7, 3.5).fault(), Fault::NoTurns);
  EXPECT_EQ(coil::figures_of(w, 0.1, 3.5).fault(), Fault::TurnsOutOfRange);
  EXPECT_EQ(coil::figures_of(w, 1e5, 3.5).fault(), Fault::TurnsOutOfRange);
  EXPECT_EQ(coil::figures_of(w, nan, 3.5).fault(), Fault::TurnsOutOfRange);
}

TEST(Loss, IsTheCurrentSquaredTimesTheResistance) {
  const auto c = coil::figures_of({75, 2.6, 5.2}, 14, 3.5);
  ASSERT_TRUE(c);
  EXPECT_NEAR(*coil::loss_w(*c, 3), 9 * c->r_ac_ohm, 1e-12);
  EXPECT_EQ(*coil::loss_w(*c, 0), 0);
  EXPECT_EQ(coil::loss_w(*c, -1).fault(), Fault::NotPositive);
  EXPECT_EQ(coil::loss_w(*c, std::numeric_limits<double>::infinity()).fault(), Fault::NotPositive);
}

}  // namespace
}  // namespace pilnet
