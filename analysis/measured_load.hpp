// A load measured on an analyser (an antenna at the end of its feed line),
// in place of R3: its impedance over frequency, from the file's S11 against
// the file's reference, interpolated linearly in R and in X between the
// measured points. Never extrapolated: a frequency outside the measured span
// is refused as a result, with the span, so that the refusal can name it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "analysis/harmonic_range.hpp"
#include "analysis/ladder.hpp"
#include "analysis/output_port.hpp"
#include "analysis/span.hpp"

namespace pilnet::analysis {

struct LoadPoint {
  double f_mhz;
  Complex z;  // ohms
};

// Why a table is no load.
struct LoadTableFault {
  enum class Kind {
    Empty,
    FrequencyNotIncreasing,  // at `index`: not above the one before, or not finite, or negative
    ImpedanceNotFinite,      // at `index`: S11 of 1 (an open) or values not finite
  };
  Kind kind;
  std::size_t index = 0;
};

// A frequency the table does not cover.
struct OutsideSpan {
  double f_mhz;
  Span span_mhz;  // what the table covers
};

// A harmonic of the carrier and the load there; none where the table does
// not cover it, for the analysis to leave that harmonic out and say so.
struct HarmonicLoad {
  int n;
  std::optional<Complex> z;
};

class MeasuredLoad {
 public:
  // From impedances, frequencies increasing.
  static std::variant<MeasuredLoad, LoadTableFault> of_impedance(std::vector<LoadPoint> points);

  // From reflections against the real reference z0_ohm:
  // Z = z0 (1 + S11) / (1 - S11).
  static std::variant<MeasuredLoad, LoadTableFault> of_reflection(
      const std::vector<OutputPoint>& s11, double z0_ohm);

  const std::vector<LoadPoint>& points() const { return points_; }
  Span span_mhz() const { return {points_.front().f_mhz, points_.back().f_mhz}; }

  // The load at f_mhz: a point's own where f is one, else R and X each on
  // the straight line between the points either side.
  std::variant<Complex, OutsideSpan> at(double f_mhz) const;

  // The same, none outside the span: for an analysis that leaves out what the
  // table does not cover.
  std::optional<Complex> covered(double f_mhz) const;

  // The load at each frequency (a band's edges and centre, a sweep's
  // points), in order; or the first the table does not cover.
  std::variant<std::vector<Complex>, OutsideSpan> at_each(std::span<const double> f_mhz) const;

  // Harmonics 2 to highest of f_mhz, each with its load where covered.
  std::vector<HarmonicLoad> harmonics(double f_mhz, int highest = kHighestHarmonic) const;

 private:
  explicit MeasuredLoad(std::vector<LoadPoint> points) : points_(std::move(points)) {}
  std::vector<LoadPoint> points_;  // at least one, frequencies increasing
};

}  // namespace pilnet::analysis
