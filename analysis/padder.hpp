// A fixed capacitor switched in parallel with a variable one, so that the two
// together cover the span of capacitance a band needs: with the variable's
// range MIN..MAX and the pad P, MIN + P must reach down to the span's least
// value and MAX + P up to its greatest.
#pragma once

#include <optional>

#include "analysis/span.hpp"

namespace pilnet::analysis {

enum class PadderFit {
  NotNeeded,      // the span lies within MIN..MAX already, or there is no span
  E12,            // the pad is the smallest E12 value that serves
  NotE12,         // no E12 value serves: the pad is the least that does
  RangeTooSmall,  // no pad serves: the span is wider than MAX - MIN, or needs less than MIN
};

struct Padder {
  std::optional<double> pf;  // none unless the fit is E12 or NotE12
  PadderFit fit = PadderFit::NotNeeded;
};

// The smallest value of the E12 series (1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3,
// 3.9, 4.7, 5.6, 6.8, 8.2 times a power of ten) at or above pf; NaN unless pf
// is positive and finite.
double e12_at_or_above(double pf);

// The pad for a variable capacitor of range `variable` (min < max) to cover
// `need`, in pF. Pads lie in the window [need.max - MAX, need.min - MIN].
Padder choose_padder(const std::optional<Span>& need, Span variable);

}  // namespace pilnet::analysis
