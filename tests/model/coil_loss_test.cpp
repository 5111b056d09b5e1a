// Shown values are compared as the results panel writes them (P1 and P2 with 1
// decimal, VP with none, the efficiency in percent and the total loss with 1);
// the others to the digits quoted.
#include "model/coil_loss.hpp"

#include <gtest/gtest.h>

#include "model/theoretical_values.hpp"
#include "tests/model/design_examples.hpp"

namespace pilnet {
namespace {

using test::Inputs;

struct CoilLoss {
  DesignState s;
  CoilLossSteps steps;
};

CoilLoss coil_loss(const Inputs& in) {
  CoilLoss r{test::with_inputs(in), {}};
  CALCULATETHEORETICALVALUES(r.s);
  r.steps = coil_loss_steps(r.s);
  return r;
}

TEST(CoilLoss, ReferenceDesignThroughEveryStep) {
  const auto [s, t] = coil_loss({});
  test::expect_quoted({
      {"RC1", s.RC1, "3.5355"},
      {"RC2", s.RC2, "0.43301"},
      {"RP", s.RP, "199.145"},
      {"XP", s.XP, "115.972"},
      {"X, junction reactance", t.X_junction, "-154.998"},
      {"RS", s.RS, "75.1270"},
      {"XS", s.XS, "-96.5252"},
      {"E", t.E, "122.316"},
      {"ZIN", s.ZIN, "615.628"},
      {"Y", t.Y, "2.29717"},
      {"P1", s.P1, "18.7"},
      {"X, L2 current", t.X_current, "2.74980"},
      {"P2", s.P2, "3.3"},
      {"EFF", s.EFF, "0.945172"},
      {"efficiency percent", s.EFF * 100, "94.5"},
      {"VP", s.VP, "386"},
      {"loss in inductors", s.P1 + s.P2, "21.9"},
  });
}

TEST(CoilLoss, EdgesOfTheInputLimits) {
  struct Case {
    const char* what;
    Inputs inputs;
    const char *p1, *p2, *percent, *vp;
  };
  const Case cases[] = {
      {"QI at 40", {.QI = 40}, "92.3", "12.8", "73.7", "332"},
      {"QI at 999999.9", {.QI = 999999.9L}, "0.0", "0.0", "100.0", "400"},
      {"THETA at 175", {.THETA = 175}, "165.0", "2.0", "58.3", "305"},
      {"BETA at 88", {.BETA = 88}, "11.2", "48.7", "85.0", "4850"},
      {"BETA at 0.001", {.BETA = 0.001L}, "32.5", "0.0", "91.9", "192"},
  };
  for (const auto& c : cases) {
    const auto [s, t] = coil_loss(c.inputs);
    SCOPED_TRACE(c.what);
    test::expect_quoted({
        {"P1", s.P1, c.p1},
        {"P2", s.P2, c.p2},
        {"efficiency percent", s.EFF * 100, c.percent},
        {"VP", s.VP, c.vp},
    });
  }
  const auto [low_q, t1] = coil_loss({.QI = 40});
  test::expect_quoted({{"loss in inductors at QI 40", low_q.P1 + low_q.P2, "105.0"}});
  const auto [high_q, t2] = coil_loss({.QI = 999999.9L});
  test::expect_quoted({{"EFF at QI 999999.9", high_q.EFF, "0.999989"}});
  const auto [theta_175, t3] = coil_loss({.THETA = 175});
  test::expect_quoted(
      {{"ZIN at THETA 175", theta_175.ZIN, "72.684"}, {"Y at THETA 175", t3.Y, "19.4567"}});
  const auto [beta_min, t4] = coil_loss({.BETA = 0.001L});
  test::expect_quoted({{"RC2 at BETA 0.001", beta_min.RC2, "4.37e-06"}});
}

// The L2 current has a real root only while the loss in L1 stays below the
// power; with QI 40 the reference design crosses over near THETA 169.73, with
// QI 60 near 173.14, and with QI 100 it never does within the limits.
TEST(CoilLoss, LossInL1AgainstThePowerAcrossThePiPhaseShift) {
  struct Case {
    long double theta, qi;
    bool defined;
  };
  const Case cases[] = {
      {169.72L, 40, true},  {169.74L, 40, false}, {173.13L, 60, true},
      {173.15L, 60, false}, {175, 100, true},
  };
  for (const auto& c : cases) {
    const auto [s, t] = coil_loss({.THETA = c.theta, .QI = c.qi});
    SCOPED_TRACE(testing::Message() << "THETA " << c.theta << " QI " << c.qi);
    EXPECT_EQ(s.P1 < s.P, c.defined);
    EXPECT_EQ(s.P2.defined(), c.defined);
    EXPECT_EQ(s.EFF.defined(), c.defined);
    EXPECT_EQ(s.VP.defined(), c.defined);
    EXPECT_TRUE(s.P1.defined());
  }
  const auto [at_170, t] = coil_loss({.THETA = 170, .QI = 40});
  test::expect_quoted({{"P1 at THETA 170, QI 40", at_170.P1, "410.8"}});
}

// When the loss in L1 exceeds the power there is no L2 current: P1 keeps its
// value, what depends on the current is undefined, the rest stays.
TEST(CoilLoss, LossInL1AbovePowerLeavesOnlyTheL2ResultsUndefined) {
  const auto [s, t] = coil_loss({.THETA = 175, .QI = 40});
  test::expect_quoted({
      {"P1", s.P1, "822.8"},
      {"argument of the L2 current root", (s.P - s.P1) / (s.R3 + s.RC2), "-8.10"},
  });
  EXPECT_FALSE(t.X_current.defined());
  EXPECT_FALSE(s.P2.defined());
  EXPECT_FALSE(s.EFF.defined());
  EXPECT_FALSE(s.VP.defined());
  for (const Real v : {s.RC1, s.RC2, s.RP, s.XP, s.RS, s.XS, s.ZIN, t.X_junction, t.E, t.Y}) {
    EXPECT_TRUE(v.defined());
  }
}

}  // namespace
}  // namespace pilnet
