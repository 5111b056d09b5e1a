#include "model/constants.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace pilnet {
namespace {

std::string twenty_digits(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.20Lg", x);
  return text;
}

// The exact decimal expansions of the extended values nearest to pi, its
// multiples and 180/pi, cut after 20 digits: a double literal, a missing digit
// or a product rounded away from the nearest value shows here.
TEST(Constants, AreTheExtendedValuesNearestToWhatTheyStandFor) {
  EXPECT_EQ(twenty_digits(kPi), "3.1415926535897932385");
  EXPECT_EQ(twenty_digits(k2Pi), "6.283185307179586477");
  EXPECT_EQ(twenty_digits(k4Pi), "12.566370614359172954");
  EXPECT_EQ(twenty_digits(k6Pi), "18.849555921538759432");
  EXPECT_EQ(twenty_digits(k180OverPi), "57.295779513082320877");
  EXPECT_EQ(kRmsOfPeak, 0.7071L);
  EXPECT_EQ(kPeakOfRms, 1.4142L);
  EXPECT_EQ(kDecibelsPerNeper, 8.686L);
}

// For these constants the product of the rounded pi is itself the nearest value.
TEST(Constants, MultiplesOfPiAgreeWithTheRoundedPi) {
  EXPECT_EQ(k2Pi, 2 * kPi);
  EXPECT_EQ(k4Pi, 4 * kPi);
  EXPECT_EQ(k6Pi, 6 * kPi);
  EXPECT_EQ(k180OverPi, 180 / kPi);
}

}  // namespace
}  // namespace pilnet
