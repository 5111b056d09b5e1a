#include "console/number_format.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace pilnet {
namespace {

constexpr int kSignificantDigits = 18;
constexpr int kScientificFrom = 36;  // decimal exponent from which the scientific form is used

// A magnitude rounded to 18 significant digits: d[0].d[1]...d[17] x 10^exponent,
// d[0] non-zero unless the magnitude is zero.
struct Digits18 {
  std::array<std::uint8_t, kSignificantDigits> d{};
  int exponent = 0;
};

// to_chars gives the correctly rounded digits (ties to even). For long double
// the standard library goes through the C library's printf, which knows of
// locales; it writes a point whatever LC_NUMERIC says, and the digits are picked
// out here whatever stands between the first digit and the others all the same.
Digits18 significant_digits(long double magnitude) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  Digits18 out;
  if (result.ec != std::errc{}) return out;  // cannot happen with this buffer; reads as zero
  const char* p = buffer.data();
  const char* const end = result.ptr;
  int count = 0;
  for (; p < end && *p != 'e' && count < kSignificantDigits; ++p) {
    if (*p >= '0' && *p <= '9')
      out.d[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(*p - '0');
  }
  while (p < end && *p != 'e') ++p;
  if (p < end) ++p;  // past 'e'
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  int exponent = 0;
  for (; p < end && *p >= '0' && *p <= '9'; ++p) exponent = exponent * 10 + (*p - '0');
  out.exponent = negative ? -exponent : exponent;
  return out;
}

// The 18 digits and the exponent, written as " d.ddddddddddddddddd" + "E+eeee".
std::string scientific(bool negative, const Digits18& s) {
  std::string text(1, negative ? '-' : ' ');
  text += static_cast<char>('0' + s.d[0]);
  text += '.';
  for (int i = 1; i < kSignificantDigits; ++i)
    text += static_cast<char>('0' + s.d[static_cast<std::size_t>(i)]);
  text += "E+";
  std::array<char, 4> exponent{'0', '0', '0', '0'};
  int e = s.exponent;  // 36 to 4932: four digits always suffice
  for (int i = 3; i >= 0 && e > 0; --i, e /= 10)
    exponent[static_cast<std::size_t>(i)] = static_cast<char>('0' + e % 10);
  text.append(exponent.data(), exponent.size());
  return text;
}

// Fixed point with the given decimals, rounded half up at the last decimal from
// the 18 digits. Positions are powers of ten; 64-bit arithmetic keeps a huge
// decimals count from overflowing the position sums.
std::string fixed(bool negative, const Digits18& s, int decimals) {
  const std::int64_t exponent = s.exponent;
  auto digit_at = [&](std::int64_t position) -> std::uint8_t {
    const std::int64_t index = exponent - position;
    return (index >= 0 && index < kSignificantDigits) ? s.d[static_cast<std::size_t>(index)] : 0;
  };
  const std::int64_t top = exponent > 0 ? exponent : 0;  // the units digit is always shown
  const std::int64_t bottom = -static_cast<std::int64_t>(decimals);

  std::string digits;
  digits.reserve(static_cast<std::size_t>(top - bottom + 2));
  for (std::int64_t p = top; p >= bottom; --p) digits += static_cast<char>('0' + digit_at(p));
  if (digit_at(bottom - 1) >= 5) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }

  std::string text;
  text.reserve(digits.size() + 2);
  if (negative) text += '-';
  const std::size_t integer_length = digits.size() - static_cast<std::size_t>(decimals);
  text.append(digits, 0, integer_length);
  if (decimals > 0) {
    text += '.';
    text.append(digits, integer_length, std::string::npos);
  }
  return text;
}

}  // namespace

std::string format_real(long double value, int width, int decimals) {
  std::string text;
  if (!std::isfinite(value)) {
    text = "---";
  } else {
    const bool negative = value < 0;
    const Digits18 s = significant_digits(std::fabs(value));
    // The form is chosen after the 18-digit rounding, on the digits that are
    // shown: a value just below 10^36 that rounds to 1.00000000000000000E+0036
    // is written in that form, not as a 37-digit integer. The fixed form never
    // reaches 10^36 either: from 10^18 up all 18 digits are integer digits, so
    // the half-up step finds a 0 and cannot carry.
    text = s.exponent >= kScientificFrom ? scientific(negative, s)
                                         : fixed(negative, s, decimals > 0 ? decimals : 0);
  }
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

}  // namespace pilnet
