// The helix's partial elements against the tests' own double integrals of
// the helix's kernel over both stretches, by nested adaptive quadrature.
#include "coil/helix_kernel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <numbers>
#include <vector>

namespace pilnet {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMu0 = 4e-7 * kPi, kEps0 = 8.8541878128e-12;

// int int f(r(t1), r(t2)) dt1 dt2 over the stretches, r(t) = (a cos 2 pi t,
// a sin 2 pi t, p t), the inner integral cut where the wire passes itself or
// its neighbours.
template <class F>
double double_integral(double a1, double b1, double a2, double b2, F f) {
  using boost::math::quadrature::gauss_kronrod;
  const auto inner = [&](double t1) {
    std::vector<double> cuts{a2, b2};
    for (int k = -2; k <= 2; ++k) {
      if (t1 + k > a2 && t1 + k < b2) cuts.push_back(t1 + k);
    }
    std::sort(cuts.begin(), cuts.end());
    double sum = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
      sum += gauss_kronrod<double, 61>::integrate([&](double t2) { return f(t1, t2); }, cuts[i],
                                                  cuts[i + 1], 12, 1e-11);
    }
    return sum;
  };
  return gauss_kronrod<double, 61>::integrate(inner, a1, b1, 10, 1e-10);
}

TEST(HelixKernel, EqualsTheDoubleIntegralsOverTheHelix) {
  // The worked sheet's L1 winding: 75 mm, 2.6 mm wire, pitch 5.2 mm.
  const coil::Helix h{37.5e-3, 5.2e-3, 1.3e-3};
  const auto distance = [&](double t1, double t2) {
    const double dx = h.a * (std::cos(2 * kPi * t1) - std::cos(2 * kPi * t2));
    const double dy = h.a * (std::sin(2 * kPi * t1) - std::sin(2 * kPi * t2));
    const double dz = h.p * (t1 - t2);
    return std::sqrt(dx * dx + dy * dy + dz * dz + h.rho * h.rho);
  };
  const auto dot = [&](double t1, double t2) {
    // dr/dt1 . dr/dt2
    const double w = 2 * kPi;
    return w * w * h.a * h.a * std::cos(w * (t1 - t2)) + h.p * h.p;
  };
  const struct {
    const char* what;
    double a1, b1, a2, b2;
  } stretches[] = {
      {"a turn with itself", 0, 1, 0, 1},
      {"a turn and the next", 0, 1, 1, 2},
      {"a turn and one seven on", 0, 1, 7, 8},
      {"the two parts of a tapped turn", 0, 0.37, 0.37, 1},
      {"overlapping stretches", 0.2, 0.9, 0.5, 1.7},
      {"a cell across a cut and a turn", 2.5, 3.5, 0, 1},
      {"a sliver and a turn", 3.2, 3.2001, 0, 1},
  };
  for (const auto& s : stretches) {
    const double l =
        kMu0 / (4 * kPi) * double_integral(s.a1, s.b1, s.a2, s.b2, [&](double t1, double t2) {
          return dot(t1, t2) / distance(t1, t2);
        });
    // Charge even along each stretch: the wire's length per turn cancels.
    const double p = double_integral(s.a1, s.b1, s.a2, s.b2,
                                     [&](double t1, double t2) { return 1 / distance(t1, t2); }) /
                     ((s.b1 - s.a1) * (s.b2 - s.a2) * 4 * kPi * kEps0);
    EXPECT_NEAR(coil::helix_inductance(h, s.a1, s.b1, s.a2, s.b2) / l, 1, 1e-7) << s.what;
    EXPECT_NEAR(coil::helix_potential(h, s.a1, s.b1, s.a2, s.b2) / p, 1, 1e-7) << s.what;
  }
}

}  // namespace
}  // namespace pilnet
