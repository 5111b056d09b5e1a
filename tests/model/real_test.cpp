#include "model/real.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace pilnet {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

long double pow2(int e) {
  return std::ldexp(1.0L, e);
}

struct BytesCase {
  long double value;
  Bytes bytes;
};

TEST(RealBytes, KnownValuesHaveTheirLayout) {
  const BytesCase cases[] = {
      {1.0L, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {-1.0L, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},
      {35.0L, {0x86, 0x00, 0x00, 0x00, 0x00, 0x0C}},
      {0.1L, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
      {0.0L, {0, 0, 0, 0, 0, 0}},
      {-0.0L, {0, 0, 0, 0, 0, 0}},
      {pow2(-128), {0x01, 0, 0, 0, 0, 0}},
      {Real::max_magnitude(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const auto& c : cases) {
    const auto bytes = Real(c.value).bytes();
    ASSERT_TRUE(bytes.has_value()) << c.value;
    EXPECT_EQ(*bytes, c.bytes) << c.value;
  }
}

struct StoreCase {
  const char* what;
  long double in;
  long double out;
};

TEST(RealStore, RoundsToFortyBitsTiesAwayFromZero) {
  const StoreCase cases[] = {
      {"exact value stays", 3.5L, 3.5L},
      {"tie above 1 rounds up", 1 + pow2(-40), 1 + pow2(-39)},
      {"negative tie rounds away from zero", -(1 + pow2(-40)), -(1 + pow2(-39))},
      {"just below the tie rounds down", 1 + pow2(-40) - pow2(-63), 1.0L},
      {"just above the tie rounds up", 1 + pow2(-40) + pow2(-63), 1 + pow2(-39)},
      {"below half a unit is cut", 1 + pow2(-41), 1.0L},
      {"carry out of 40 bits raises the exponent", 2 - pow2(-40), 2.0L},
      {"smallest magnitude stays", pow2(-128), pow2(-128)},
      {"below 2^-128 is zero", pow2(-129), 0.0L},
      {"just below 2^-128 is zero, judged before rounding", pow2(-128) * (1 - pow2(-64)), 0.0L},
      {"negative below 2^-128 is zero", -pow2(-129), 0.0L},
      {"largest magnitude stays", Real::max_magnitude(), Real::max_magnitude()},
  };
  for (const auto& c : cases) {
    const auto r = Real::store(c.in);
    ASSERT_TRUE(r.has_value()) << c.what;
    EXPECT_EQ(static_cast<long double>(*r), c.out) << c.what;
    EXPECT_FALSE(std::signbit(static_cast<long double>(*r)) && c.out == 0) << c.what;
  }
}

TEST(RealStore, ValuesBeyondTheFormatCannotBeStored) {
  const long double cases[] = {
      pow2(127) * (1 - pow2(-41)),  // rounds up to 2^127
      -pow2(127) * (1 - pow2(-41)),
      pow2(127),
      std::numeric_limits<long double>::infinity(),
      -std::numeric_limits<long double>::infinity(),
      std::numeric_limits<long double>::quiet_NaN(),
  };
  for (const long double x : cases) {
    EXPECT_FALSE(Real::store(x).has_value()) << x;
    const Real r(x);
    EXPECT_FALSE(r.defined()) << x;
    EXPECT_FALSE(r.bytes().has_value()) << x;
  }
}

TEST(RealStore, UndefinedPropagatesThroughLaterSteps) {
  const Real big(Real::max_magnitude());
  const Real overflow = big * 2;  // cannot be stored
  EXPECT_FALSE(overflow.defined());
  const Real later = sqrtl(overflow * 3 + 1) / 7;
  EXPECT_FALSE(later.defined());
  const Real root = sqrtl(Real(-8.1L));  // square root of a negative
  EXPECT_FALSE(root.defined());
  const Real ratio = Real(0) / Real(0);
  EXPECT_FALSE(ratio.defined());
  EXPECT_TRUE(Real(big / 2).defined());
}

std::string seventeen_digits(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17Lg", x);
  return text;
}

TEST(RealStore, BoundsWithFractionsAreStoredAsTheirNearestReals) {
  struct Case {
    long double bound;
    const char* stored;
    bool above;  // the stored value lies above the extended bound
  };
  const Case cases[] = {
      {0.1L, "0.10000000000002274", true},
      {90.001L, "90.001000000047497", true},
      {0.001L, "0.00099999999999944578", false},
      {999999.9L, "999999.89999961853", false},
  };
  for (const auto& c : cases) {
    const long double stored = Real(c.bound);
    EXPECT_EQ(seventeen_digits(stored), c.stored);
    EXPECT_EQ(stored > c.bound, c.above) << c.stored;
  }
}

}  // namespace
}  // namespace pilnet
