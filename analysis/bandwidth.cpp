#include "analysis/bandwidth.hpp"

#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pilnet::analysis {
namespace {

// The SWR is 2 where the reflection coefficient's magnitude is 1/3. Searching
// on that keeps the function bounded, also where the SWR grows without bound.
double reflection_beyond_2to1(const Network& n, double f_mhz, double r_ref) {
  const Complex z = solve(n, f_mhz).zin;
  return std::abs((z - r_ref) / (z + r_ref)) - 1.0 / 3;
}

// Steps of 0.5 % outward bracket the first crossing; the bracket is then
// closed to full double precision.
constexpr double kStep = 1.005;

std::optional<double> edge(const Network& n, double f_mhz, double r_ref, bool upward) {
  const double limit = upward ? f_mhz * kBandSearchSpan : f_mhz / kBandSearchSpan;
  auto g = [&](double f) { return reflection_beyond_2to1(n, f, r_ref); };
  double inside = f_mhz;
  for (;;) {
    double next = upward ? inside * kStep : inside / kStep;
    if (upward ? next > limit : next < limit) next = limit;
    const double value = g(next);
    if (value >= 0) {
      if (value == 0) return next;
      std::uintmax_t iterations = 200;
      const auto [a, b] = boost::math::tools::toms748_solve(
          g, std::min(inside, next), std::max(inside, next),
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
  if (!(reflection_beyond_2to1(n, f_mhz, r_ref) < 0)) return std::nullopt;
  return BandEdges{edge(n, f_mhz, r_ref, false), edge(n, f_mhz, r_ref, true)};
}

}  // namespace pilnet::analysis
