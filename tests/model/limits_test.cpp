#include "model/limits.hpp"

#include <gtest/gtest.h>

namespace pilnet {
namespace {

struct LimitCase {
  const Limit* limit;
  long double entered;
  long double expected;  // what a 6-byte real holds after both tests
};

TEST(Limits, ValuesOutsideABoundBecomeTheBoundInBothTestOrders) {
  const LimitCase cases[] = {
      {&kLimitF, 0.05L, Real(0.1L)},
      {&kLimitF, 35.0001L, 35},
      {&kLimitF, 35, 35},
      {&kLimitF, 0.1L, Real(0.1L)},
      {&kLimitP, -5, Real(0.1L)},
      {&kLimitP, 1e30L, Real(1e30L)},  // no upper limit
      {&kLimitV, -100, 1},
      {&kLimitR3, 0.5L, 1},
      {&kLimitTHETA, 90, Real(90.001L)},
      {&kLimitTHETA, 200, 175},
      {&kLimitTHETA, 175, 175},
      {&kLimitBETA, 0, Real(0.001L)},
      {&kLimitBETA, -5, Real(0.001L)},
      {&kLimitBETA, 100, 88},
      {&kLimitQI, 10, 40},
      {&kLimitQI, 10000000, Real(999999.9L)},
      {&kLimitFF, 0.09L, Real(0.1L)},
      {&kLimitFF, 1000, 1000},
      {&kLimitLL2, -0.002L, Real(0.001L)},
  };
  for (const auto& c : cases) {
    for (const TestOrder order : {TestOrder::LowerFirst, TestOrder::UpperFirst}) {
      DesignState s;
      s.*c.limit->value = c.entered;
      apply_limit(s, *c.limit, order);
      EXPECT_EQ(static_cast<long double>(s.*c.limit->value), c.expected) << c.entered;
    }
  }
}

TEST(Limits, OnlyTheNamedValueChanges) {
  DesignState s;
  s.THETA = 10;
  s.BETA = 10;
  apply_lower(s, kLimitTHETA);
  EXPECT_EQ(static_cast<long double>(s.THETA), Real(90.001L));
  EXPECT_EQ(static_cast<long double>(s.BETA), 10);
  apply_upper(s, kLimitP);  // P has no upper bound
  EXPECT_EQ(static_cast<long double>(s.P), 0);
}

TEST(Limits, AValueLimitedToABoundBelowItFailsTheTestAgain) {
  // 0.001 is held as a 6-byte real just below the extended bound: limiting it again
  // assigns the same value, with no visible change.
  DesignState s;
  s.BETA = -1;
  apply_lower(s, kLimitBETA);
  const long double first = s.BETA;
  EXPECT_LT(first, 0.001L);
  apply_lower(s, kLimitBETA);
  EXPECT_EQ(static_cast<long double>(s.BETA), first);
  // 0.1 is held just above its bound: a limited value passes afterwards.
  s.F = 0;
  apply_lower(s, kLimitF);
  EXPECT_GT(static_cast<long double>(s.F), 0.1L);
}

}  // namespace
}  // namespace pilnet
