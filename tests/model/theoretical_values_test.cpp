// Shown values are compared as the results panel writes them (C1 and C2 with 1
// decimal, L1 and L2 with 2, R1 with 1); the others to the digits quoted.
#include "model/theoretical_values.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/model/design_examples.hpp"

namespace pilnet {
namespace {

using test::Inputs;
using test::QuotedMember;

DesignState theoretical(const Inputs& in) {
  DesignState s = test::with_inputs(in);
  CALCULATETHEORETICALVALUES(s);
  return s;
}

TEST(TheoreticalValues, ReferenceDesignThroughEveryStep) {
  const DesignState s = theoretical({});
  test::expect_quoted({
      {"OMEGA", s.OMEGA, "21.99115"},
      {"R1", s.R1, "5000.0"},
      {"R2", s.R2, "200"},
      {"XL2", s.XL2, "86.603"},
      {"XC3", s.XC3, "115.47"},
      {"XL1", s.XL1, "707.11"},
      {"XC4", s.XC4, "155.90"},
      {"XC1", s.XC1, "619.50"},
      {"L1", s.L1, "32.15"},
      {"L2", s.L2, "3.94"},
      {"C1", s.C1, "73.4"},
      {"C4", s.C4, "291.67"},
      {"C3", s.C3, "393.81"},
      {"C2", s.C2, "685.5"},
      {"XC2", s.XC2, "66.337"},
  });
}

struct DesignCase {
  const char* what;
  Inputs inputs;
  std::vector<QuotedMember> values;
};

TEST(TheoreticalValues, EdgesOfTheInputLimits) {
  const DesignCase cases[] = {
      {"THETA at 90.001: the three Pi reactances near sqrt(R1 R2)",
       {.THETA = 90.001L},
       {{&DesignState::XL1, "XL1", "1000.0"},
        {&DesignState::XC1, "XC1", "999.997"},
        {&DesignState::XC4, "XC4", "999.91"},
        {&DesignState::L1, "L1", "45.47"},
        {&DesignState::C1, "C1", "45.5"},
        {&DesignState::C4, "C4", "45.477"},
        {&DesignState::C2, "C2", "439.3"}}},
      {"THETA at 175",
       {.THETA = 175},
       {{&DesignState::XL1, "XL1", "87.156"},
        {&DesignState::XC4, "XC4", "14.572"},
        {&DesignState::XC1, "XC1", "72.676"},
        {&DesignState::L1, "L1", "3.96"},
        {&DesignState::C1, "C1", "625.7"},
        {&DesignState::C4, "C4", "3120.5"},
        {&DesignState::C2, "C2", "3514.3"}}},
      {"BETA at 0.001: practically a plain Pi network",
       {.BETA = 0.001L},
       {{&DesignState::R2, "R2", "50.0000000153"},
        {&DesignState::XL2, "XL2", "8.732e-04"},
        {&DesignState::XC3, "XC3", "2.863e+06"},
        {&DesignState::L2, "L2", "0.00"},
        {&DesignState::C3, "C3", "0.0159"},
        {&DesignState::C2, "C2", "1038.1"},
        {&DesignState::XL1, "XL1", "353.55"},
        {&DesignState::L1, "L1", "16.08"},
        {&DesignState::C1, "C1", "137.7"}}},
      {"BETA at 88",
       {.BETA = 88},
       {{&DesignState::R2, "R2", "41051.75"},
        {&DesignState::XL2, "XL2", "1431.8"},
        {&DesignState::XC3, "XC3", "1433.6"},
        {&DesignState::XL1, "XL1", "10130.6"},
        {&DesignState::XC4, "XC4", "8125.4"},
        {&DesignState::XC1, "XC1", "3347.7"},
        {&DesignState::L1, "L1", "460.67"},
        {&DesignState::L2, "L2", "65.11"},
        {&DesignState::C1, "C1", "13.6"},
        {&DesignState::C2, "C2", "37.3"}}},
      {"a Pi section that steps down, R1 below R2",
       {.P = 1000, .V = 100},
       {{&DesignState::R1, "R1", "5.0"},
        {&DesignState::XL1, "XL1", "22.361"},
        {&DesignState::XC1, "XC1", "4.0863"},
        {&DesignState::XC4, "XC4", "20.112"},
        {&DesignState::L1, "L1", "1.02"},
        {&DesignState::C1, "C1", "11128.2"},
        {&DesignState::C2, "C2", "2654.8"}}},
      {"F at 0.1",
       {.F = 0.1L},
       {{&DesignState::L1, "L1", "1125.40"},
        {&DesignState::L2, "L2", "137.83"},
        {&DesignState::C1, "C1", "2569.1"},
        {&DesignState::C2, "C2", "23991.8"},
        {&DesignState::XC2, "XC2", "66.337"}}},
      {"F at 35",
       {.F = 35},
       {{&DesignState::L1, "L1", "3.22"},
        {&DesignState::L2, "L2", "0.39"},
        {&DesignState::C1, "C1", "7.3"},
        {&DesignState::C2, "C2", "68.5"},
        {&DesignState::XC2, "XC2", "66.337"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DesignState s = theoretical(c.inputs);
    for (const auto& v : c.values) {
      EXPECT_EQ(test::as_quoted(s.*v.member, v.text), v.text) << v.name;
    }
  }
}

// R1, R2 and the reactances are computed without OMEGA: a change of frequency
// scales the components and leaves them bit for bit.
TEST(TheoreticalValues, ResistancesAndReactancesDoNotDependOnTheFrequency) {
  const DesignState reference = theoretical({});
  for (const long double f : {0.1L, 35.0L, 14.2L}) {
    const DesignState s = theoretical({.F = f});
    for (const auto member :
         {&DesignState::R1, &DesignState::R2, &DesignState::XL2, &DesignState::XC3,
          &DesignState::XL1, &DesignState::XC4, &DesignState::XC1}) {
      EXPECT_EQ(static_cast<long double>(s.*member), static_cast<long double>(reference.*member))
          << f;
    }
  }
}

}  // namespace
}  // namespace pilnet
