// The 6-byte real in which every quantity of a design is held.
//
// A Real carries a value that has already been rounded to 40 significant bits
// (round to nearest, ties away from zero), with magnitudes from 2^-128 to just
// under 2^127 and no subnormals; it is held in a double, which holds every such
// value exactly and is cheaper to store and load than a long double.
// Constructing one from a long double is the store; reading it back as a long
// double is exact, so formulas are written in long double and rounded once,
// when assigned:
//
//   s.XL1 = sqrtl(s.R1 * s.R2) * sinl(((180 - s.THETA) * kPi) / 180);
//
// A value that cannot be stored (rounded magnitude at or beyond 2^127, an
// infinity or a NaN) becomes undefined. An undefined Real reads back as a quiet
// NaN, so everything computed from it is undefined as well.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace pilnet {

class Real {
 public:
  // Zero.
  constexpr Real() = default;

  // Stores x: rounds it to the 6-byte form, or makes the value undefined.
  Real(long double x);  // NOLINT(google-explicit-constructor): a store is an assignment

  // Exact widening. An undefined value widens to a quiet NaN.
  operator long double() const { return value_; }  // NOLINT(google-explicit-constructor)

  // The stored value if x can be stored, nothing otherwise.
  static std::optional<Real> store(long double x);

  static Real undefined();

  bool defined() const { return value_ == value_; }

  // The six bytes as the format lays them out: exponent (bias 129, 0 for zero),
  // then the 39-bit fraction from least to most significant byte, with the sign
  // in the top bit of byte 5. An undefined value has none.
  std::optional<std::array<std::uint8_t, 6>> bytes() const;

  // Largest and smallest non-zero magnitudes of the format.
  static long double max_magnitude();
  static long double min_magnitude();

 private:
  double value_ = 0.0;  // exactly the stored value: 40 bits and the range fit a double
};

}  // namespace pilnet
