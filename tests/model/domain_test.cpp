// Where the calculations leave their domain: which results become undefined,
// which keep their values, and the cause the screens are given.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "model/chain.hpp"
#include "model/chain_fault.hpp"
#include "model/input_impedance.hpp"
#include "tests/model/design_examples.hpp"

namespace pilnet {
namespace {

using test::Inputs;
using Member = Real DesignState::*;

const std::vector<Member> kTheoretical = {
    &DesignState::OMEGA, &DesignState::R1,  &DesignState::R2,  &DesignState::XL2,
    &DesignState::XC3,   &DesignState::XL1, &DesignState::XC4, &DesignState::XC1,
    &DesignState::L1,    &DesignState::L2,  &DesignState::C1,  &DesignState::C4,
    &DesignState::C3,    &DesignState::C2,  &DesignState::XC2};
const std::vector<Member> kCoilLoss = {&DesignState::RC1, &DesignState::RC2, &DesignState::ZIN,
                                       &DesignState::P1,  &DesignState::P2,  &DesignState::EFF,
                                       &DesignState::VP};
const std::vector<Member> kImpedance = {&DesignState::INPUTR, &DesignState::INPUTX,
                                        &DesignState::INPUTZ, &DesignState::INPUTA};
const std::vector<Member> kHarmonics = {&DesignState::H2, &DesignState::H3};

bool all_defined(const DesignState& s, const std::vector<Member>& members) {
  for (const Member m : members)
    if (!(s.*m).defined()) return false;
  return true;
}

bool any_defined(const DesignState& s, const std::vector<Member>& members) {
  for (const Member m : members)
    if ((s.*m).defined()) return true;
  return false;
}

bool every_chain_result_defined(const DesignState& s) {
  return all_defined(s, kTheoretical) && all_defined(s, kCoilLoss) && s.Q.defined() &&
         all_defined(s, kImpedance) && all_defined(s, kHarmonics);
}

TEST(Domain, ReferenceDesignHasNoFault) {
  const DesignState s = test::after_chain();
  EXPECT_TRUE(every_chain_result_defined(s));
  EXPECT_EQ(find_chain_fault(s), ChainFault::None);
  EXPECT_EQ(find_input_impedance_fault(s), ChainFault::None);
}

TEST(Domain, LossInL1AbovePowerLeavesEverythingElseDefined) {
  const DesignState s = test::after_chain({.THETA = 175, .QI = 40});
  test::expect_quoted({{"P1", s.P1, "822.8"}});
  EXPECT_FALSE(s.P2.defined());
  EXPECT_FALSE(s.EFF.defined());
  EXPECT_FALSE(s.VP.defined());
  EXPECT_TRUE(all_defined(s, kTheoretical));
  EXPECT_TRUE(s.RC1.defined() && s.RC2.defined() && s.ZIN.defined());
  EXPECT_TRUE(s.Q.defined() && all_defined(s, kImpedance) && all_defined(s, kHarmonics));
  EXPECT_EQ(find_chain_fault(s), ChainFault::L1LossExceedsPower);
  EXPECT_EQ(find_input_impedance_fault(s), ChainFault::None);
}

// V and P have no upper limit. What does not depend on R1 keeps its value.
TEST(Domain, AnodeLoadBeyondTheRange) {
  const DesignState s = test::after_chain({.P = 0.1L, .V = 1e30L});
  EXPECT_FALSE(s.R1.defined());
  for (const Member m : {&DesignState::OMEGA, &DesignState::R2, &DesignState::XL2,
                         &DesignState::XC3, &DesignState::L2, &DesignState::C3}) {
    EXPECT_TRUE((s.*m).defined());
  }
  for (const Member m : {&DesignState::XL1, &DesignState::XC4, &DesignState::XC1, &DesignState::L1,
                         &DesignState::C1, &DesignState::C4, &DesignState::C2, &DesignState::XC2}) {
    EXPECT_FALSE((s.*m).defined());
  }
  EXPECT_FALSE(any_defined(s, kImpedance));
  EXPECT_EQ(find_chain_fault(s), ChainFault::ResultBeyondRange);
}

// The first cause in chain order, for designs within the input limits.
TEST(Domain, FaultsOfExtremeDesignsInChainOrder) {
  struct Case {
    const char* what;
    Inputs inputs;
    ChainFault fault;
  };
  const Case cases[] = {
      {"R1 of 5e-39 ohms: C1 too large to store",
       {.P = 1e38L, .V = 1},
       ChainFault::ResultBeyondRange},
      {"loss in L1 of some 1e46 W: P1 itself cannot be stored, before its root fails",
       {.P = 1e35L, .V = 1e36L, .R3 = 1000, .QI = 999999.9L},
       ChainFault::ResultBeyondRange},
      {"R2 of 1e20 ohms from R1 of 0.5: the reactance of LL1 cancels the node's to the last bit",
       {.P = 1, .V = 1, .R3 = 1e20L, .THETA = 90.001L, .BETA = 0.001L, .QI = 40},
       ChainFault::Resonance},
      {"R3 of 1e37 ohms: the output branch at the 3rd harmonic beyond the range",
       {.P = 1, .V = 1, .R3 = 1e37L, .THETA = 135, .BETA = 60},
       ChainFault::ResultBeyondRange},
  };
  for (const auto& c : cases) {
    const DesignState s = test::after_chain(c.inputs);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(find_chain_fault(s), c.fault);
    EXPECT_FALSE(every_chain_result_defined(s));
  }
}

// One unit in the last of the 40 bits of x, n times over.
Real units_away(Real x, int n) {
  const int exponent = std::ilogb(static_cast<long double>(x));
  return x + n * std::ldexp(1.0L, exponent - 39);
}

struct ResonanceCase {
  const char* what;
  Member tuned;  // set to hit the resonance
  Member other;  // moved a unit at a time when no value of the tuned one hits it exactly
  long double (*target)(const InputImpedanceSteps&);
  bool (*at)(const InputImpedanceSteps&);
  bool q_defined;
};

InputImpedanceSteps steps_of(DesignState s) {
  return input_impedance_steps(s);
}

// Tunes the working set to the exact resonance: the tuned value through the
// 40-bit values around its target, for a few values of the other.
bool tune(DesignState& s, const ResonanceCase& c) {
  const Real other = s.*c.other;
  for (int m = 0; m < 20; ++m) {
    s.*c.other = units_away(other, m);
    const long double target = c.target(steps_of(s));
    for (int n = -8; n <= 8; ++n) {
      s.*c.tuned = units_away(target, n);
      if (c.at(steps_of(s))) return true;
    }
  }
  return false;
}

// An exact resonance of the tune-up values divides by zero: the impedance
// results are undefined and nothing else; one unit away they are defined again.
TEST(Domain, ExactResonancesOfTheWorkingSet) {
  const ResonanceCase cases[] = {
      {"LL2 branch in parallel resonance with CC2", &DesignState::CC2, &DesignState::LL2,
       [](const InputImpedanceSteps& t) -> long double { return (1000000 / t.WW) / t.junction.XP; },
       [](const InputImpedanceSteps& t) { return t.junction.XP + t.X3 == 0; }, false},
      {"LL1 in series resonance with the CC2 node", &DesignState::LL1, &DesignState::CC2,
       [](const InputImpedanceSteps& t) -> long double { return -t.junction.XS / t.WW; },
       [](const InputImpedanceSteps& t) { return t.X_l1 == 0; }, true},
      {"L1 branch in parallel resonance with CC1", &DesignState::CC1, &DesignState::LL1,
       [](const InputImpedanceSteps& t) -> long double { return (1000000 / t.WW) / t.XP_l1; },
       [](const InputImpedanceSteps& t) { return t.XP_l1 + t.X1 == 0; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Designed with L1 losing more than the power, so the chain's first cause
    // differs from the impedance's own.
    const DesignState designed = test::after_chain({.THETA = 175, .QI = 40});
    DesignState s = designed;
    ASSERT_TRUE(tune(s, c));
    CALCULATEINPUTIMPEDANCE(s);
    EXPECT_FALSE(any_defined(s, kImpedance));
    EXPECT_EQ(s.Q.defined(), c.q_defined);
    if (c.tuned == &DesignState::LL1) {
      EXPECT_EQ(static_cast<long double>(s.Q), 0);  // no reactance left in the series branch
    }
    EXPECT_EQ(find_input_impedance_fault(s), ChainFault::Resonance);
    EXPECT_EQ(find_chain_fault(s), ChainFault::L1LossExceedsPower);
    for (const Member m : kTheoretical) {
      EXPECT_EQ(static_cast<long double>(s.*m), static_cast<long double>(designed.*m));
    }
    EXPECT_TRUE(all_defined(s, kHarmonics));

    s.*c.tuned = units_away(s.*c.tuned, 1);
    CALCULATEINPUTIMPEDANCE(s);
    EXPECT_TRUE(all_defined(s, kImpedance) && s.Q.defined());
    EXPECT_EQ(find_input_impedance_fault(s), ChainFault::None);
  }
}

// Working values stepped to extremes on the tune-up screen. A zero divisor
// never comes back as a plausible number: not as a series resistance of 0
// behind a shunt reactance that underflowed to 0, not as an angle of -90
// degrees over a resistance that underflowed to 0.
TEST(Domain, ExtremeWorkingValues) {
  const DesignState designed = test::after_chain();
  {
    SCOPED_TRACE("CC1 so large at so high a frequency that its reactance is stored as 0");
    DesignState s = designed;
    s.FF = 1e6L;
    s.CC1 = 1.7e38L;
    ASSERT_EQ(static_cast<long double>(steps_of(s).X1), 0);
    CALCULATEINPUTIMPEDANCE(s);
    EXPECT_FALSE(s.INPUTR.defined());
    EXPECT_EQ(static_cast<long double>(s.INPUTX), 0);
    EXPECT_FALSE(s.INPUTZ.defined());
    EXPECT_FALSE(s.INPUTA.defined());
    EXPECT_TRUE(s.Q.defined());
    EXPECT_EQ(find_input_impedance_fault(s), ChainFault::ResultBeyondRange);
  }
  {
    SCOPED_TRACE("CC1 so large that the input resistance is stored as 0");
    DesignState s = designed;
    s.CC1 = 1e23L;
    CALCULATEINPUTIMPEDANCE(s);
    EXPECT_EQ(static_cast<long double>(s.INPUTR), 0);
    EXPECT_LT(s.INPUTX, 0);
    EXPECT_EQ(static_cast<long double>(s.INPUTZ), -s.INPUTX);
    EXPECT_FALSE(s.INPUTA.defined());
    EXPECT_EQ(find_input_impedance_fault(s), ChainFault::ResultBeyondRange);
  }
  struct Case {
    const char* what;
    Member value;
    long double to;
    bool q_defined;
  };
  const Case cases[] = {
      {"CC1 divided down to 0", &DesignState::CC1, 0, true},
      {"CC2 divided down to 0", &DesignState::CC2, 0, false},
      {"RR stepped up without end", &DesignState::RR, 1.7e38L, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DesignState s = designed;
    s.*c.value = c.to;
    CALCULATEINPUTIMPEDANCE(s);
    EXPECT_FALSE(any_defined(s, kImpedance));
    EXPECT_EQ(s.Q.defined(), c.q_defined);
    EXPECT_EQ(find_input_impedance_fault(s), ChainFault::ResultBeyondRange);
  }
}

// Across the whole input range and extreme working values: never a trap, and
// a fault is reported exactly when some result is undefined.
TEST(Domain, FaultIsReportedExactlyWhenAResultIsUndefined) {
  const long double magnitudes[] = {1, 1e3L, 1e12L, 1e30L, 1.7e38L};
  int faults = 0;
  for (const long double v : magnitudes)
    for (const long double p : {0.1L, 1e3L, 1e30L, 1.7e38L})
      for (const long double r3 : {1.0L, 50.0L, 1e20L, 1e37L})
        for (const long double theta : {90.001L, 135.0L, 175.0L})
          for (const long double beta : {0.001L, 45.0L, 88.0L})
            for (const long double qi : {40.0L, 999999.9L}) {
              const DesignState s = test::after_chain(
                  {.F = 0.1L, .P = p, .V = v, .R3 = r3, .THETA = theta, .BETA = beta, .QI = qi});
              const ChainFault fault = find_chain_fault(s);
              ASSERT_EQ(fault == ChainFault::None, every_chain_result_defined(s))
                  << v << " " << p << " " << r3 << " " << theta << " " << beta << " " << qi;
              faults += fault != ChainFault::None;
            }
  EXPECT_GT(faults, 0);

  const DesignState designed = test::after_chain();
  const long double working[] = {0, 3e-39L, 1e-20L, 1, 1e20L, 1.7e38L};
  for (const long double cc1 : working)
    for (const long double cc2 : working)
      for (const long double ll1 : working)
        for (const long double rr : working)
          for (const long double ff : {0.1L, 3.5L, 1e30L})
            for (const long double ll2 : {0.001L, 4.0L, 1e30L}) {
              DesignState s = designed;
              s.CC1 = cc1;
              s.CC2 = cc2;
              s.LL1 = ll1;
              s.RR = rr;
              s.FF = ff;
              s.LL2 = ll2;
              CALCULATEINPUTIMPEDANCE(s);
              const bool defined = s.Q.defined() && all_defined(s, kImpedance);
              ASSERT_EQ(find_input_impedance_fault(s) == ChainFault::None, defined)
                  << cc1 << " " << cc2 << " " << ll1 << " " << rr << " " << ff << " " << ll2;
            }
}

}  // namespace
}  // namespace pilnet
