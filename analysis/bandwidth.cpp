#include "analysis/bandwidth.hpp"

#include <algorithm>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pilnet::analysis {
namespace {

// The SWR is 2 where the reflection coefficient's magnitude is 1/3. Searching
// on that keeps the function bounded, also where the SWR grows without bound.
// None where there is no load at f.
std::optional<double> reflection_beyond_2to1(const Network& n, double f_mhz, double r_ref,
                                             const LoadOfFrequency& load_at) {
  const std::optional<Complex> load = load_at(f_mhz);
  if (!load) return std::nullopt;
  Network loaded = n;
  loaded.load = *load;
  const Complex z = solve(loaded, f_mhz).zin;
  return std::abs((z - r_ref) / (z + r_ref)) - 1.0 / 3;
}

// Steps of 0.5 % outward bracket the first crossing; the bracket is then
// closed to full double precision. A measured load is interpolated linearly
// between its points, so the reflection is continuous wherever it is known
// and the bracket holds.
constexpr double kStep = 1.005;

std::optional<double> edge(const Network& n, double f_mhz, double r_ref,
                           const LoadOfFrequency& load_at, bool upward) {
  const double limit = upward ? f_mhz * kBandSearchSpan : f_mhz / kBandSearchSpan;
  auto g = [&](double f) { return reflection_beyond_2to1(n, f, r_ref, load_at); };
  double inside = f_mhz;
  for (;;) {
    double next = upward ? inside * kStep : inside / kStep;
    if (upward ? next > limit : next < limit) next = limit;
    const std::optional<double> value = g(next);
    if (!value) return std::nullopt;
    if (*value >= 0) {
      if (*value == 0) return next;
      std::uintmax_t iterations = 200;
      // Every frequency between two with a load has one.
      const auto [a, b] = boost::math::tools::toms748_solve(
          [&](double f) { return g(f).value_or(0); }, std::min(inside, next),
          std::max(inside, next),
          boost::math::tools::eps_tolerance<double>(std::numeric_limits<double>::digits - 2),
          iterations);
      return (a + b) / 2;
    }
    if (next == limit) return std::nullopt;
    inside = next;
  }
}

}  // namespace

std::optional<BandEdges> bandwidth_2to1(const Network& n, double f_mhz, double r_ref) {
  return bandwidth_2to1(n, f_mhz, r_ref, [&](double) { return std::optional(n.load); });
}

std::optional<BandEdges> bandwidth_2to1(const Network& n, double f_mhz, double r_ref,
                                        const LoadOfFrequency& load_at) {
  const std::optional<double> at_f = reflection_beyond_2to1(n, f_mhz, r_ref, load_at);
  if (!(at_f && *at_f < 0)) return std::nullopt;
  return BandEdges{edge(n, f_mhz, r_ref, load_at, false), edge(n, f_mhz, r_ref, load_at, true)};
}

}  // namespace pilnet::analysis
