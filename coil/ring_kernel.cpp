#include "coil/ring_kernel.hpp"

#include <boost/math/special_functions/ellint_rd.hpp>
#include <boost/math/special_functions/ellint_rf.hpp>
#include <cmath>
#include <numbers>

#include "coil/copper.hpp"

namespace pilnet::coil {
namespace {

// 1 / (4 pi eps0), m/F.
constexpr double kCoulomb = 1 / (4 * std::numbers::pi * kEps0);

}  // namespace

double ring_interaction(RingKernel kernel, double r1, double r2, double dz) {
  const double s = (r1 + r2) * (r1 + r2) + dz * dz;
  const double kp2 = ((r1 - r2) * (r1 - r2) + dz * dz) / s;
  const double rf = boost::math::ellint_rf(0.0, kp2, 1.0);
  if (kernel == RingKernel::Potential) {
    return kCoulomb * 2 / std::numbers::pi * rf / std::sqrt(s);
  }
  const double k = std::sqrt(4 * r1 * r2 / s);
  const double rd = boost::math::ellint_rd(0.0, kp2, 1.0);
  return kMu0 * std::sqrt(r1 * r2) * k * (2.0 / 3.0 * rd - rf);
}

double ring_log_coefficient(RingKernel kernel, double r1, double r2) {
  // M -> mu0 r (ln(8r/d) - 2) and Phi -> ln(8r/d) / (4 pi^2 eps0 r) as d -> 0,
  // and ln(1/d) = -ln(rho) - ln(4 sin^2(u/2)) / 2.
  const double r = std::sqrt(r1 * r2);
  if (kernel == RingKernel::Potential) return -kCoulomb / (2 * std::numbers::pi * r);
  return -kMu0 * r / 2;
}

double ring_touching_value(RingKernel kernel, double r, double rho) {
  const double ln = std::log(8 * r / rho);
  if (kernel == RingKernel::Potential) return kCoulomb * ln / (std::numbers::pi * r);
  return kMu0 * r * (ln - 2);
}

}  // namespace pilnet::coil
