// Values are compared to the digits quoted, and as the results panel writes
// them where it shows them (INPUTZ and Q with 1 decimal, INPUTA with 1).
#include "model/input_impedance.hpp"

#include <gtest/gtest.h>

#include "tests/model/design_examples.hpp"

namespace pilnet {
namespace {

using test::Inputs;

TEST(InputImpedance, ReferenceDesignThroughEveryStep) {
  DesignState s = test::after_chain();
  const InputImpedanceSteps t = input_impedance_steps(s);
  test::expect_quoted({
      {"WW", t.WW, "21.99115"},
      {"X1", t.X1, "-619.497"},
      {"X2", t.X2, "707.107"},
      {"X3", t.X3, "-66.3373"},
      {"X4", t.X4, "86.6025"},
      {"RP of the L2 branch", t.junction.RP, "199.145"},
      {"XP of the L2 branch", t.junction.XP, "115.972"},
      {"X at the CC2 node", t.junction.X, "-154.998"},
      {"RS at the CC2 node", t.junction.RS, "75.1270"},
      {"XS at the CC2 node", t.junction.XS, "-96.5252"},
      {"X with LL1", t.X_l1, "610.582"},
      {"Q", s.Q, "7.76204"},
      {"Q on the panel", s.Q, "7.8"},
      {"RP of the L1 branch", t.RP_l1, "4818.02"},
      {"XP of the L1 branch", t.XP_l1, "620.716"},
      {"X at the input", t.X_input, "-315409"},
      {"INPUTR", s.INPUTR, "4816.90"},
      {"INPUTX", s.INPUTX, "-73.580"},
      {"INPUTZ", s.INPUTZ, "4817.46"},
      {"INPUTA", s.INPUTA, "-0.8752"},
      {"INPUTZ on the panel", s.INPUTZ, "4817.5"},
      {"INPUTA on the panel", s.INPUTA, "-0.9"},
  });
  // The scratch values are left as the last conversions wrote them.
  EXPECT_EQ(static_cast<long double>(s.RS), static_cast<long double>(s.INPUTR));
  EXPECT_EQ(static_cast<long double>(s.XS), static_cast<long double>(s.INPUTX));
  EXPECT_EQ(static_cast<long double>(s.RP), static_cast<long double>(t.RP_l1));
  EXPECT_EQ(static_cast<long double>(s.XP), static_cast<long double>(t.XP_l1));
}

TEST(InputImpedance, CoilQAndLSectionAtTheirLimits) {
  struct Case {
    const char* what;
    Inputs inputs;
    const char *z, *angle, *q, *angle_on_panel;
  };
  const Case cases[] = {
      {"QI 999999.9: close to R1 = 5000",
       {.QI = 999999.9L},
       "4999.96",
       "-0.00018",
       "8.07100",
       "-0.0"},
      {"QI 40", {.QI = 40}, "4202.03", "-3.925", "6.73032", "-3.9"},
      {"BETA 0.001: practically a plain Pi network",
       {.BETA = 0.001L},
       "4626.72",
       "-0.5904",
       "14.0021",
       "-0.6"},
  };
  for (const auto& c : cases) {
    const DesignState s = test::after_chain(c.inputs);
    SCOPED_TRACE(c.what);
    test::expect_quoted({
        {"INPUTZ", s.INPUTZ, c.z},
        {"INPUTA", s.INPUTA, c.angle},
        {"Q", s.Q, c.q},
        {"INPUTA on the panel", s.INPUTA, c.angle_on_panel},
    });
  }
}

// The operating Q is taken at the L1 branch and does not see CC1; detuning CC1
// moves the input impedance far from resonance.
TEST(InputImpedance, DoublingTheTuneCapacitor) {
  const DesignState reference = test::after_chain();
  DesignState s = reference;
  s.CC1 = s.CC1 * 2;
  CALCULATEINPUTIMPEDANCE(s);
  EXPECT_EQ(static_cast<long double>(s.Q), static_cast<long double>(reference.Q));
  test::expect_quoted({
      {"Q", s.Q, "7.76204"},
      {"INPUTR", s.INPUTR, "78.057"},
      {"INPUTX", s.INPUTX, "-608.27"},
      {"INPUTZ", s.INPUTZ, "613.25"},
      {"INPUTA", s.INPUTA, "-82.69"},
  });
}

// Every call works from the working set alone.
TEST(InputImpedance, RecomputesEverythingFromTheWorkingSet) {
  DesignState s = test::after_chain();
  const DesignState before = s;
  s.RS = 1;
  s.XS = 2;
  s.RP = 3;
  s.XP = 4;
  s.Q = 5;
  CALCULATEINPUTIMPEDANCE(s);
  for (const auto member : {&DesignState::Q, &DesignState::INPUTR, &DesignState::INPUTX,
                            &DesignState::INPUTZ, &DesignState::INPUTA}) {
    EXPECT_EQ(static_cast<long double>(s.*member), static_cast<long double>(before.*member));
  }
}

}  // namespace
}  // namespace pilnet
