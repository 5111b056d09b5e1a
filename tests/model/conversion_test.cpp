#include "model/conversion.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/model/design_examples.hpp"

namespace pilnet {
namespace {

struct ExactCase {
  bool to_series;  // PATOSE, else SETOPA
  long double aa, bb, resistance, reactance;
};

// Pairs whose conversion is exact in binary; a negative reactance keeps its sign.
TEST(Conversion, ExactPairsBothWays) {
  const ExactCase cases[] = {
      {true, 100, 100, 50, 50},
      {false, 50, 50, 100, 100},
      {true, 100, -50, 20, -40},
      {false, 20, -40, 100, -50},
  };
  for (const auto& c : cases) {
    DesignState s;
    if (c.to_series) {
      PATOSE(s, c.aa, c.bb);
      EXPECT_EQ(static_cast<long double>(s.RS), c.resistance) << c.aa << " " << c.bb;
      EXPECT_EQ(static_cast<long double>(s.XS), c.reactance) << c.aa << " " << c.bb;
    } else {
      SETOPA(s, c.aa, c.bb);
      EXPECT_EQ(static_cast<long double>(s.RP), c.resistance) << c.aa << " " << c.bb;
      EXPECT_EQ(static_cast<long double>(s.XP), c.reactance) << c.aa << " " << c.bb;
    }
  }
}

TEST(Conversion, ValuesOfTheReferenceDesign) {
  DesignState s;
  SETOPA(s, 50.43301L, 86.60254L);
  test::expect_quoted({{"RP", s.RP, "199.1451"}, {"XP", s.XP, "115.9722"}});
  PATOSE(s, 199.1451L, -154.9976L);
  test::expect_quoted({{"RS", s.RS, "75.1270"}, {"XS", s.XS, "-96.5252"}});
  // BETA at 0.001: a very small series reactance, a very large parallel one.
  SETOPA(s, 50.0000044L, 0.00087322L);
  test::expect_quoted({{"RP", s.RP, "50.0000044"}, {"XP", s.XP, "2.863e+06"}});
}

// Each direction rounds four times (two quotients, a sum, the result), so a
// round trip returns the pair within a few units of 2^-40 of its parts.
TEST(Conversion, ParallelToSeriesAndBackReturnsThePair) {
  const long double pairs[][2] = {
      {199.145L, -154.998L}, {4818.02L, 620.716L}, {1, 1e6L}, {1e6L, -1}, {0.5L, -3e-4L},
  };
  for (const auto& p : pairs) {
    DesignState s;
    PATOSE(s, p[0], p[1]);
    SETOPA(s, s.RS, s.XS);
    EXPECT_NEAR(s.RP / p[0], 1, 1e-11L) << p[0] << " " << p[1];
    EXPECT_NEAR(s.XP / p[1], 1, 1e-11L) << p[0] << " " << p[1];
  }
}

// The arguments are 6-byte reals: an expression passed is rounded at the call.
// 1 + 2^-40 - 2^-62 rounds down to 1; taken unrounded, the sum below would
// round up to 1 + 2^-39.
TEST(Conversion, ArgumentsAreRoundedWhenPassed) {
  DesignState s;
  SETOPA(s, 1 + std::ldexp(1.0L, -40) - std::ldexp(1.0L, -62), std::ldexp(1.0L, -30));
  EXPECT_EQ(static_cast<long double>(s.RP), 1.0L);
}

// A zero argument is a division by zero: what divides by it is undefined, and
// stays so even where a later division by the infinity would have given a
// plausible zero. What does not divide by it keeps its value.
TEST(Conversion, ZeroArgumentLeavesWhatDividesByItUndefined) {
  struct Case {
    bool to_series;
    long double aa, bb;
    bool resistance_defined, reactance_defined;
    long double resistance, reactance;  // where defined
  };
  const Case cases[] = {
      {true, 100, 0, false, true, 0, 0},    {true, 0, 100, true, false, 0, 0},
      {true, 0, 0, false, false, 0, 0},     {false, 100, 0, true, false, 100, 0},
      {false, 0, 100, false, true, 0, 100}, {false, 0, 0, false, false, 0, 0},
  };
  for (const auto& c : cases) {
    DesignState s;
    SCOPED_TRACE(testing::Message()
                 << (c.to_series ? "PATOSE " : "SETOPA ") << c.aa << ", " << c.bb);
    if (c.to_series)
      PATOSE(s, c.aa, c.bb);
    else
      SETOPA(s, c.aa, c.bb);
    const Real resistance = c.to_series ? s.RS : s.RP;
    const Real reactance = c.to_series ? s.XS : s.XP;
    ASSERT_EQ(resistance.defined(), c.resistance_defined);
    ASSERT_EQ(reactance.defined(), c.reactance_defined);
    if (c.resistance_defined) {
      EXPECT_EQ(static_cast<long double>(resistance), c.resistance);
    }
    if (c.reactance_defined) {
      EXPECT_EQ(static_cast<long double>(reactance), c.reactance);
    }
  }
}

}  // namespace
}  // namespace pilnet
