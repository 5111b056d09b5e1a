#include "tests/coil/polygon_helix.hpp"

#include <array>
#include <boost/math/quadrature/gauss.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <numbers>
#include <vector>

namespace pilnet::test {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMu0 = 4e-7 * kPi;
constexpr int kChordsPerTurn = 32;

using Point = std::array<double, 3>;

double distance(const Point& x, const Point& y) {
  return std::sqrt((x[0] - y[0]) * (x[0] - y[0]) + (x[1] - y[1]) * (x[1] - y[1]) +
                   (x[2] - y[2]) * (x[2] - y[2]));
}

// Neumann's integral of the chords p0-p1 and q0-q1: (mu0 / 4 pi) cos(angle)
// |p| |q| int_0^1 int_0^1 ds dt / |p(s) - q(t)|.
template <class Inner>
double neumann(const Point& p0, const Point& p1, const Point& q0, const Point& q1, Inner inner) {
  Point u, v;
  for (int i = 0; i < 3; ++i) {
    u[static_cast<std::size_t>(i)] =
        p1[static_cast<std::size_t>(i)] - p0[static_cast<std::size_t>(i)];
    v[static_cast<std::size_t>(i)] =
        q1[static_cast<std::size_t>(i)] - q0[static_cast<std::size_t>(i)];
  }
  const double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  const auto along = [&](const Point& a, const Point& d, double s) {
    return Point{a[0] + s * d[0], a[1] + s * d[1], a[2] + s * d[2]};
  };
  const auto f = [&](double s, double t) { return 1 / distance(along(p0, u, s), along(q0, v, t)); };
  return kMu0 / (4 * kPi) * dot * inner(f);
}

}  // namespace

double polygon_helix_inductance(double a, double rho, double p, double turns) {
  const int chords = static_cast<int>(std::ceil(turns * kChordsPerTurn - 1e-9));
  std::vector<Point> corner;
  for (int k = 0; k <= chords; ++k) {
    const double t = std::min(turns, static_cast<double>(k) / kChordsPerTurn);
    corner.push_back({a * std::cos(2 * kPi * t), a * std::sin(2 * kPi * t), p * t});
  }
  using boost::math::quadrature::gauss;
  using boost::math::quadrature::gauss_kronrod;
  const auto smooth = [](const auto& f) {
    return gauss<double, 10>::integrate(
        [&](double s) {
          return gauss<double, 10>::integrate([&](double t) { return f(s, t); }, 0.0, 1.0);
        },
        0.0, 1.0);
  };
  // Chords k and k + 1 meet at s = 1, t = 0.
  const auto corner_meeting = [](const auto& f) {
    return gauss_kronrod<double, 31>::integrate(
        [&](double s) {
          return gauss_kronrod<double, 31>::integrate([&](double t) { return f(s, t); }, 0.0, 1.0,
                                                      15, 1e-10);
        },
        0.0, 1.0, 10, 1e-8);
  };
  double l = 0;
  for (int i = 0; i < chords; ++i) {
    const auto idx = [](int k) { return static_cast<std::size_t>(k); };
    const double s = distance(corner[idx(i)], corner[idx(i + 1)]);
    const double h = std::hypot(s, rho);
    l += kMu0 / (2 * kPi) * (s * std::asinh(s / rho) - h + s / 4 + rho);
    for (int j = i + 1; j < chords; ++j) {
      const bool meet = j == i + 1;
      const double m = meet ? neumann(corner[idx(i)], corner[idx(i + 1)], corner[idx(j)],
                                      corner[idx(j + 1)], corner_meeting)
                            : neumann(corner[idx(i)], corner[idx(i + 1)], corner[idx(j)],
                                      corner[idx(j + 1)], smooth);
      l += 2 * m;
    }
  }
  return l;
}

}  // namespace pilnet::test
