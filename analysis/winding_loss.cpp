#include "analysis/winding_loss.hpp"

#include <algorithm>
#include <cmath>

namespace pilnet::analysis {

WindingLoss winding_loss(std::span<const LossPoint> points) {
  WindingLoss w;
  for (const LossPoint& p : points) {
    const auto end = w.points.begin() + static_cast<std::ptrdiff_t>(w.count);
    const auto at = std::lower_bound(w.points.begin(), end, p.f_mhz,
                                     [](const LossPoint& a, double f) { return a.f_mhz < f; });
    if (at != end && at->f_mhz == p.f_mhz) continue;
    if (w.count == WindingLoss::kMostPoints) continue;
    std::copy_backward(at, end, end + 1);
    *at = p;
    ++w.count;
  }
  return w;
}

double winding_resistance(const WindingLoss& w, double f_mhz) {
  const auto begin = w.points.begin();
  const auto end = begin + static_cast<std::ptrdiff_t>(w.count);
  const auto above =
      std::lower_bound(begin, end, f_mhz, [](const LossPoint& a, double f) { return a.f_mhz < f; });
  if (above == end) {
    const LossPoint& last = *(end - 1);
    return last.r_ohm * std::sqrt(f_mhz / last.f_mhz);
  }
  if (above->f_mhz == f_mhz) return above->r_ohm;
  if (above == begin) return above->r_ohm * std::sqrt(f_mhz / above->f_mhz);
  const LossPoint& a = *(above - 1);
  const LossPoint& b = *above;
  const double k = std::log(b.r_ohm / a.r_ohm) / std::log(b.f_mhz / a.f_mhz);
  return a.r_ohm * std::pow(f_mhz / a.f_mhz, k);
}

}  // namespace pilnet::analysis
