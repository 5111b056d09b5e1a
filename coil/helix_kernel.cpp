#include "coil/helix_kernel.hpp"

#include <algorithm>
#include <boost/math/quadrature/gauss.hpp>
#include <cmath>
#include <numbers>

#include "coil/copper.hpp"

namespace pilnet::coil {
namespace {

constexpr double kPi = std::numbers::pi;

// sin^2(pi u), from which both kernels are made (cos 2 pi u = 1 - 2 sin^2 pi u).
double sin_squared(double u) {
  const double s = std::sin(kPi * u);
  return s * s;
}

double inverse_distance(const Helix& h, double u, double s2) {
  return 1 / std::sqrt(4 * h.a * h.a * s2 + h.p * h.p * u * u + h.rho * h.rho);
}

// The kernels peak where u is a whole number k of turns, with a width (in
// turns) of eps_k = sqrt(k^2 p^2 + rho^2) / B, B the wire's length a turn.
double peak_width(const Helix& h, double k) {
  return std::sqrt((k * h.p) * (k * h.p) + h.rho * h.rho) /
         std::sqrt(4 * kPi * kPi * h.a * h.a + h.p * h.p);
}

// A peak narrower than this is integrated through the substitution; a wider
// one is smooth over a turn.
constexpr double kSharpPeak = 0.25;

// int_lo^hi f(u) (c0 + c1 u) du for lo, hi within half a turn of the whole
// number k.
template <class F>
double piece(const Helix& h, const F& f, double lo, double hi, double c0, double c1, long k) {
  const auto weighted = [&](double u) { return f(u) * (c0 + c1 * u); };
  const double kk = static_cast<double>(k);
  const double eps = peak_width(h, kk);
  if (eps >= kSharpPeak) {
    return boost::math::quadrature::gauss<double, 16>::integrate(weighted, lo, hi);
  }
  // Near u = k the distance is sqrt(B^2 (u - k)^2 + d^2): u = k + eps sinh(v)
  // makes the peak smooth in v.
  const auto in_v = [&](double v) {
    const double e = std::exp(v), sinh = (e - 1 / e) / 2, cosh = (e + 1 / e) / 2;
    return weighted(kk + eps * sinh) * eps * cosh;
  };
  return boost::math::quadrature::gauss<double, 20>::integrate(in_v, std::asinh((lo - kk) / eps),
                                                               std::asinh((hi - kk) / eps));
}

// int int over the stretches of f(t1 - t2) dt1 dt2.
template <class F>
double overlap_integral(const Helix& h, const F& f, double a1, double b1, double a2, double b2) {
  // The weight min(b1 - u, b2) - max(a1 - u, a2) is linear between its kinks.
  const double lo = a1 - b2, hi = b1 - a2;
  double cuts[] = {lo, hi, a1 - a2, b1 - b2};
  std::sort(std::begin(cuts), std::end(cuts));
  double sum = 0;
  for (int i = 0; i < 3; ++i) {
    const double s = cuts[i], t = cuts[i + 1];
    if (!(t > s)) continue;
    const double mid = (s + t) / 2;
    // The weight on (s, t): each end clipped by whichever bound is nearer.
    const bool upper_b = b1 - mid<b2, lower_a = a1 - mid> a2;
    // w = (upper) - (lower), upper = b1 - u or b2, lower = a1 - u or a2.
    const double c0 = (upper_b ? b1 : b2) - (lower_a ? a1 : a2);
    const double c1 = (upper_b ? -1.0 : 0.0) + (lower_a ? 1.0 : 0.0);
    // Where even the nearest peak is broad the kernel is smooth: one piece.
    const double nearest = s * t <= 0 ? 0.0 : std::floor(std::min(std::abs(s), std::abs(t)));
    if (peak_width(h, nearest) >= kSharpPeak) {
      sum += boost::math::quadrature::gauss<double, 16>::integrate(
          [&](double u) { return f(u) * (c0 + c1 * u); }, s, t);
      continue;
    }
    // Split at the half turns, so that each piece holds at most one peak.
    for (double x = s; x < t;) {
      const double edge = std::min(t, std::floor(x + 0.5) + 0.5);
      sum += piece(h, f, x, edge, c0, c1, std::lround((x + edge) / 2));
      x = edge;
    }
  }
  return sum;
}

}  // namespace

double helix_inductance(const Helix& h, double a1, double b1, double a2, double b2) {
  const double c = h.p / (2 * kPi);
  const auto g = [&](double u) {
    const double s2 = sin_squared(u);
    return (h.a * h.a * (1 - 2 * s2) + c * c) * inverse_distance(h, u, s2);
  };
  return kMu0 * kPi * overlap_integral(h, g, a1, b1, a2, b2);
}

double helix_potential(const Helix& h, double a1, double b1, double a2, double b2) {
  const auto f = [&](double u) { return inverse_distance(h, u, sin_squared(u)); };
  return overlap_integral(h, f, a1, b1, a2, b2) / ((b1 - a1) * (b2 - a2)) / (4 * kPi * kEps0);
}

}  // namespace pilnet::coil
