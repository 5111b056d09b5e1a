#include "analysis/sweep.hpp"

#include "analysis/impedance.hpp"

namespace pilnet::analysis {

std::vector<SweepPoint> sweep(const Network& n, double from_mhz, double to_mhz, int points,
                              double r_ref) {
  std::vector<SweepPoint> out;
  out.reserve(static_cast<std::size_t>(points));
  const double step = (to_mhz - from_mhz) / (points - 1);
  for (int i = 0; i < points; ++i) {
    // The last point exactly at the end, whatever the rounding of the steps.
    const double f = i == points - 1 ? to_mhz : from_mhz + i * step;
    const Complex z = solve(n, f).zin;
    out.push_back({f, z, swr(z, r_ref)});
  }
  return out;
}

}  // namespace pilnet::analysis
