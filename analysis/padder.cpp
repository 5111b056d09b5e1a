#include "analysis/padder.hpp"

#include <array>
#include <cmath>

namespace pilnet::analysis {
namespace {

// The E12 mantissas in tenths, so that every value is a whole number scaled by
// an exact power of ten.
constexpr std::array<int, 12> kE12Tenths{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

// m tenths times 10^decade, rounded once.
double e12_value(int tenths, int decade) {
  const int exponent = decade - 1;
  return exponent >= 0 ? tenths * std::pow(10.0, exponent) : tenths / std::pow(10.0, -exponent);
}

}  // namespace

double e12_at_or_above(double pf) {
  if (!(pf > 0) || !std::isfinite(pf)) return NAN;
  // log10 may land a hair either side of a whole decade: start one below.
  const int decade = static_cast<int>(std::floor(std::log10(pf))) - 1;
  for (int d = decade; d <= decade + 2; ++d) {
    for (const int tenths : kE12Tenths) {
      const double v = e12_value(tenths, d);
      if (v >= pf) return v;
    }
  }
  return NAN;  // not reached: the decade above holds a value at or above pf
}

Padder choose_padder(const std::optional<Span>& need, Span variable) {
  if (!need || (need->min >= variable.min && need->max <= variable.max)) return {};
  const double lowest = need->max - variable.max;   // MAX + pad reaches the greatest need
  const double highest = need->min - variable.min;  // MIN + pad reaches the least
  if (!(lowest <= highest) || !(highest >= 0)) return {std::nullopt, PadderFit::RangeTooSmall};
  const double toleranced = e12_at_or_above(lowest / (1 - kE12Tolerance));
  if (toleranced * (1 + kE12Tolerance) <= highest) return {toleranced, PadderFit::E12};
  const double e12 = e12_at_or_above(lowest);
  if (e12 <= highest) return {e12, PadderFit::E12NominalOnly};
  return {lowest, PadderFit::NotE12};
}

}  // namespace pilnet::analysis
