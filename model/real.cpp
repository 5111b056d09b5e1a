#include "model/real.hpp"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace pilnet {
namespace {

// The 80-bit extended format: a 64-bit significand with an explicit leading
// bit, then 15 exponent bits (bias 16383) and the sign. The store works on
// these bits directly; it runs for every assignment of every calculation.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the 6-byte real is built on the 80-bit x87 extended format");

constexpr int kSignificantBits = 40;
constexpr int kExtendedBias = 16383;
constexpr int kDroppedBits = 64 - kSignificantBits;  // significand bits beyond those kept
constexpr std::uint64_t kKeptMask = ~((std::uint64_t{1} << kDroppedBits) - 1);
constexpr std::uint64_t kFirstDropped = std::uint64_t{1} << (kDroppedBits - 1);
constexpr std::uint64_t kLastKept = std::uint64_t{1} << kDroppedBits;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

struct ExtendedBits {
  std::uint64_t significand;
  std::uint16_t sign_exponent;
};

ExtendedBits bits_of(long double x) {
  ExtendedBits b;
  std::memcpy(&b.significand, &x, sizeof b.significand);
  std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&x) + 8, sizeof b.sign_exponent);
  return b;
}

// The double with the same value as the rounded extended bits: 40 significant
// bits and an exponent within the 6-byte range fit a double exactly.
double to_double(std::uint64_t kept, int exponent, bool negative) {
  const std::uint64_t fraction = (kept << 1) >> 12;  // drop the explicit leading bit, keep 52
  const auto biased = static_cast<std::uint64_t>(exponent - kExtendedBias + 1023);
  return std::bit_cast<double>((std::uint64_t{negative} << 63) | (biased << 52) | fraction);
}

}  // namespace

long double Real::max_magnitude() {
  return std::ldexp(2.0L - std::ldexp(1.0L, -39), 126);
}
long double Real::min_magnitude() {
  return std::ldexp(1.0L, -128);
}

std::optional<Real> Real::store(long double x) {
  const ExtendedBits b = bits_of(x);
  int exponent = b.sign_exponent & 0x7FFF;
  if (exponent == 0x7FFF) return std::nullopt;  // infinity or NaN
  Real r;
  // Below 2^-128, judged before rounding (zero and subnormals included): zero,
  // with no sign.
  if (exponent < kExtendedBias - 128) return r;
  // Keep the top 40 bits; add one unit in the 40th when the 41st is set, ties
  // away from zero, and ignore the bits below it. A carry out of the top bit
  // leaves the significand 1.0 with the exponent one higher.
  std::uint64_t kept = b.significand & kKeptMask;
  if ((b.significand & kFirstDropped) != 0) {
    kept += kLastKept;
    if (kept == 0) {
      kept = kLeadingBit;
      ++exponent;
    }
  }
  if (exponent >= kExtendedBias + 127) return std::nullopt;  // rounded magnitude reached 2^127
  r.value_ = to_double(kept, exponent, (b.sign_exponent & 0x8000) != 0);
  return r;
}

Real Real::undefined() {
  Real r;
  r.value_ = std::numeric_limits<double>::quiet_NaN();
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
  for (std::size_t i = 0; i < 5; ++i) out[1 + i] = static_cast<std::uint8_t>(f >> (8 * i));
  if (value_ < 0) out[5] |= 0x80;
  return out;
}

}  // namespace pilnet
