// A fixed capacitor switched in parallel with a variable one, so that the two
// together cover the span of capacitance a band needs: with the variable's
// range MIN..MAX and the pad P, MIN + P must reach down to the span's least
// value and MAX + P up to its greatest. E12 capacitors are sold at +-10 %, so
// a padder of that series should cover the span anywhere in its tolerance.
#pragma once

#include <optional>

#include "analysis/span.hpp"

namespace pilnet::analysis {

// The tolerance of an E12 capacitor, as a fraction of its value.
inline constexpr double kE12Tolerance = 0.1;

enum class PadderFit {
  NotNeeded,       // the span lies within MIN..MAX already, or there is no span
  E12,             // the smallest E12 value that serves anywhere in its tolerance
  E12NominalOnly,  // none does: the smallest E12 value that serves at its nominal value
  NotE12,          // no E12 value serves: the pad is the least that does
  RangeTooSmall,   // no pad serves: the span is wider than MAX - MIN, or needs less than MIN
};

struct Padder {
  std::optional<double> pf;  // none for NotNeeded and RangeTooSmall
  PadderFit fit = PadderFit::NotNeeded;
};

// The smallest value of the E12 series (1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3,
// 3.9, 4.7, 5.6, 6.8, 8.2 times a power of ten) at or above pf; NaN unless pf
// is positive and finite.
double e12_at_or_above(double pf);

// The pad for a variable capacitor of range `variable` (min < max) to cover
// `need`, in pF. Pads lie in the window [need.max - MAX, need.min - MIN]; an
// E12 pad P that serves at its tolerance has P (1 - kE12Tolerance) and
// P (1 + kE12Tolerance) in it.
Padder choose_padder(const std::optional<Span>& need, Span variable);

}  // namespace pilnet::analysis
