// The store against a plain reference rounding, on values spread over the whole
// range of the format and on every kind of rounding boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "model/real.hpp"

namespace pilnet {
namespace {

// Keep the top 40 bits, add one unit when the 41st is set, ignore the rest;
// zero below 2^-128, nothing at or beyond 2^127.
std::optional<long double> reference_store(long double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const long double magnitude = std::fabs(x);
  if (magnitude < std::ldexp(1.0L, -128)) return 0.0L;
  int exponent = 0;
  const long double scaled = std::ldexp(std::frexp(magnitude, &exponent), 40);  // [2^39, 2^40)
  long double kept = std::floor(scaled);
  if (scaled - kept >= 0.5L) kept += 1;
  const long double rounded = std::ldexp(kept, exponent - 40);
  if (rounded >= std::ldexp(1.0L, 127)) return std::nullopt;
  return std::signbit(x) ? -rounded : rounded;
}

TEST(RealStoreReference, AgreesWithThePlainRoundingEverywhere) {
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 300000; ++i) {
    std::uint64_t significand = next() | (std::uint64_t{1} << 63);
    const std::uint64_t dropped = (std::uint64_t{1} << 24) - 1;
    switch (i % 4) {  // the bits around the 41st: exact tie, just below one, carry out, random
      case 0:
        significand = (significand & ~dropped) | (1u << 23);
        break;
      case 1:
        significand = (significand & ~dropped) | ((1u << 23) - 1);
        break;
      case 2:
        significand |= ~((std::uint64_t{1} << 23) - 1);
        break;
      default:
        break;
    }
    const int exponent = static_cast<int>(next() % 280) - 140;  // across both ends of the range
    long double x = std::ldexp(static_cast<long double>(significand), exponent - 63);
    if (next() & 1) x = -x;
    const auto expected = reference_store(x);
    const auto stored = Real::store(x);
    ASSERT_EQ(stored.has_value(), expected.has_value()) << x;
    if (stored) {
      ASSERT_EQ(static_cast<long double>(*stored), *expected) << x;
    }
  }
}

}  // namespace
}  // namespace pilnet
