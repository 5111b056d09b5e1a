#include "formats/data_number.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace pilnet::formats {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool spells_non_finite(std::string_view w) {
  if (!w.empty() && (w[0] == '+' || w[0] == '-')) w.remove_prefix(1);
  std::string_view lowered_forms[] = {"nan", "inf", "infinity"};
  for (const std::string_view form : lowered_forms) {
    if (w.size() < form.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < form.size() && same; ++i) same = lower(w[i]) == form[i];
    // "nan(...)" and the like are spelled out too
    if (same && (w.size() == form.size() || form == "nan")) return true;
  }
  return false;
}

// Where the syntax holds: the decimal exponent of the first significant
// digit's place, for telling an overflow from an underflow; the exponent
// saturates far beyond either.
struct Decimal {
  bool negative = false;
  bool any_significant = false;
  long magnitude = 0;
};

bool scan(std::string_view w, Decimal& d) {
  std::size_t i = 0;
  if (i < w.size() && (w[i] == '+' || w[i] == '-')) d.negative = w[i++] == '-';
  std::size_t digits = 0;
  long place = 0;  // digits before the point, after leading zeros
  bool seen_point = false;
  long leading_zeros_after_point = 0;
  for (; i < w.size(); ++i) {
    if (is_digit(w[i])) {
      ++digits;
      if (w[i] != '0') {
        d.any_significant = true;
      } else if (!d.any_significant && seen_point) {
        ++leading_zeros_after_point;
      }
      if (!seen_point && d.any_significant && place < 100000) ++place;
    } else if (w[i] == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  long exponent = 0;
  if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
    ++i;
    bool negative_exponent = false;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) negative_exponent = w[i++] == '-';
    const std::size_t first = i;
    for (; i < w.size() && is_digit(w[i]); ++i) {
      if (exponent < 100000) exponent = exponent * 10 + (w[i] - '0');
    }
    if (i == first) return false;
    if (negative_exponent) exponent = -exponent;
  }
  if (i != w.size()) return false;
  d.magnitude = exponent + (place > 0 ? place : -leading_zeros_after_point);
  return true;
}

}  // namespace

std::variant<double, NumberFault> data_number(std::string_view word) {
  Decimal d;
  if (!scan(word, d)) {
    return spells_non_finite(word) ? NumberFault::NotFinite : NumberFault::NotANumber;
  }
  // from_chars takes no plus sign.
  std::string_view body = word;
  if (body[0] == '+') body.remove_prefix(1);
  double value = 0;
  const auto [end, error] =
      std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    if (d.magnitude > 0) return NumberFault::NotFinite;
    return d.negative ? -0.0 : 0.0;
  }
  if (error != std::errc() || end != body.data() + body.size()) return NumberFault::NotANumber;
  if (!std::isfinite(value)) return NumberFault::NotFinite;
  return value;
}

}  // namespace pilnet::formats
