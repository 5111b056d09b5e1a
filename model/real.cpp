#include "model/real.hpp"

#include <cmath>
#include <limits>

namespace pilnet {
namespace {

constexpr int kSignificantBits = 40;

// Rounds a finite, non-zero magnitude to 40 significant bits, ties away from
// zero: keep the top 40 bits, add one unit when the 41st is set, ignore the rest.
long double round_magnitude(long double magnitude) {
  int exponent = 0;
  const long double fraction = std::frexp(magnitude, &exponent);      // [0.5, 1)
  const long double scaled = std::ldexp(fraction, kSignificantBits);  // [2^39, 2^40)
  long double kept = std::floor(scaled);
  if (scaled - kept >= 0.5L) kept += 1.0L;  // may carry to 2^40: exact, still fine
  return std::ldexp(kept, exponent - kSignificantBits);
}

}  // namespace

long double Real::max_magnitude() {
  return std::ldexp(2.0L - std::ldexp(1.0L, -39), 126);
}
long double Real::min_magnitude() {
  return std::ldexp(1.0L, -128);
}

std::optional<Real> Real::store(long double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const long double magnitude = std::fabs(x);
  Real r;
  if (magnitude < min_magnitude()) return r;  // judged before rounding; zero has no sign
  const long double rounded = round_magnitude(magnitude);
  if (rounded >= std::ldexp(1.0L, 127)) return std::nullopt;
  r.value_ = std::signbit(x) ? -rounded : rounded;
  return r;
}

Real Real::undefined() {
  Real r;
  r.value_ = std::numeric_limits<long double>::quiet_NaN();
  return r;
}

Real::Real(long double x) : Real(store(x).value_or(undefined())) {}

std::optional<std::array<std::uint8_t, 6>> Real::bytes() const {
  if (!defined()) return std::nullopt;
  std::array<std::uint8_t, 6> out{};
  if (value_ == 0.0L) return out;
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(value_), &exponent);  // [0.5, 1)
  // value = 2^(exponent-1) * 1.f, so the biased exponent is exponent - 1 + 129.
  out[0] = static_cast<std::uint8_t>(exponent + 128);
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificantBits));
  const std::uint64_t f = significand & ((std::uint64_t{1} << 39) - 1);  // drop the hidden 1
  for (int i = 0; i < 5; ++i) out[1 + i] = static_cast<std::uint8_t>(f >> (8 * i));
  if (value_ < 0) out[5] |= 0x80;
  return out;
}

}  // namespace pilnet
