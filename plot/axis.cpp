#include "plot/axis.hpp"

#include <algorithm>
#include <cmath>

namespace pilnet::plot {
namespace {

// Data beyond this is off any chart's scale; keeping extents inside it keeps
// hi - lo and the tick arithmetic finite.
constexpr double kFarthest = 1e300;

// Ends closer than this, relative to their size or at all, make no axis: the
// ticks between them could not be told apart, or their step would underflow.
constexpr double kNarrowest = 1e-12;
constexpr double kLeastSpan = 1e-200;

bool usable(double v, AxisType type) {
  return std::isfinite(v) && (type == AxisType::Linear || v > 0);
}

double within_reach(double v, AxisType type) {
  return std::clamp(v, type == AxisType::Log ? 1 / kFarthest : -kFarthest, kFarthest);
}

// The ticks of a settled range, thinning a fixed step by doubling it until
// neighbouring labels keep min_gap apart.
Ticks ticks_of(const Axis& axis, double lo, double hi, double length, double min_gap) {
  if (axis.type == AxisType::Log) return log_ticks(lo, hi, length, min_gap);
  if (axis.step && std::isfinite(*axis.step) && *axis.step > 0) {
    double step = *axis.step;
    while (step * length / (hi - lo) < min_gap && step < hi - lo) step *= 2;
    return even_ticks(lo, hi, step);
  }
  return linear_ticks(lo, hi, length, min_gap);
}

bool too_narrow(double lo, double hi, AxisType type) {
  if (type == AxisType::Log) return !(hi / lo > 1 + kNarrowest);
  return !(hi - lo > std::max(kNarrowest * std::max(std::fabs(lo), std::fabs(hi)), kLeastSpan));
}

// Moves a data end outward by a tenth of its size (one unit at zero), or a
// decade on a log axis: the range of data that is all one value.
double widened(double v, AxisType type, int direction) {
  if (type == AxisType::Log) return direction > 0 ? v * 10 : v / 10;
  const double d = v == 0 ? 1 : std::max(std::fabs(v) / 10, kLeastSpan);
  return v + direction * d;
}

}  // namespace

std::string axis_title(const Axis& axis) {
  return axis.unit.empty() ? axis.label : axis.label + " (" + axis.unit + ")";
}

void Extent::take(double v, AxisType type) {
  if (!usable(v, type)) return;
  v = within_reach(v, type);
  lo = empty ? v : std::min(lo, v);
  hi = empty ? v : std::max(hi, v);
  empty = false;
}

void Extent::take(const std::vector<double>& values, AxisType type) {
  for (const double v : values) take(v, type);
}

double Scale::to_pixel(double v) const {
  // Logarithms apart, not of a ratio: 1e300 / 1e-300 would overflow.
  const double t = type == AxisType::Log
                       ? (std::log(v) - std::log(lo)) / (std::log(hi) - std::log(lo))
                       : (v - lo) / (hi - lo);
  return p_lo + t * (p_hi - p_lo);
}

bool Scale::in_domain(double v) const {
  return usable(v, type);
}

Scale settle(const Axis& axis, const Extent& data, double p_lo, double p_hi, double min_gap) {
  const AxisType type = axis.type;
  bool fixed_lo = axis.min && usable(*axis.min, type);
  bool fixed_hi = axis.max && usable(*axis.max, type);

  Extent seen = data;
  if (seen.empty) {
    seen.take(type == AxisType::Log ? 1.0 : 0.0, type);
    seen.take(type == AxisType::Log ? 10.0 : 1.0, type);
  }
  double lo = fixed_lo ? within_reach(*axis.min, type) : seen.lo;
  double hi = fixed_hi ? within_reach(*axis.max, type) : seen.hi;
  if (fixed_lo && fixed_hi && !(lo < hi)) {
    fixed_lo = fixed_hi = false;
    lo = seen.lo;
    hi = seen.hi;
  }
  if (too_narrow(lo, hi, type)) {
    // Widen the free ends; with one end fixed the other moves off it.
    if (!fixed_lo && !fixed_hi) {
      lo = widened(lo, type, -1);
      hi = widened(hi, type, +1);
    } else if (fixed_lo) {
      hi = widened(lo, type, +1);
    } else {
      lo = widened(hi, type, -1);
    }
  }

  Scale s;
  s.type = type;
  s.p_lo = p_lo;
  s.p_hi = p_hi;
  const double length = std::fabs(p_hi - p_lo);
  if (type == AxisType::Log) {
    if (!fixed_lo) lo = nice_below(lo);
    if (!fixed_hi) hi = nice_above(hi);
  } else {
    // Out to the next tick; a wider range can take a coarser step, so again
    // until the ends sit on ticks of the final step.
    for (int pass = 0; pass < 4; ++pass) {
      const double step = ticks_of(axis, lo, hi, length, min_gap).step;
      if (!(step > 0)) break;
      const double new_lo = fixed_lo ? lo : std::floor(lo / step) * step;
      const double new_hi = fixed_hi ? hi : std::ceil(hi / step) * step;
      if (new_lo == lo && new_hi == hi) break;
      lo = new_lo;
      hi = new_hi;
    }
  }
  s.lo = lo;
  s.hi = hi;
  s.ticks = ticks_of(axis, lo, hi, length, min_gap);
  return s;
}

}  // namespace pilnet::plot
