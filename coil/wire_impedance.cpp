#include "coil/wire_impedance.hpp"

#include <boost/math/tools/fraction.hpp>
#include <cstdint>
#include <numbers>
#include <utility>

#include "coil/copper.hpp"

namespace pilnet::coil {
namespace {

using Complex = std::complex<double>;

// The terms of J_m / J_{m-1} = 1 / (2m/z - 1 / (2(m+1)/z - ...)): Boost's
// b_0 + a_1 / (b_1 + a_2 / (b_2 + ...)) with b_i = 2(m + i) / z, a_i = -1.
class RatioTerms {
 public:
  using result_type = std::pair<Complex, Complex>;
  RatioTerms(Complex z, int m) : z_(z), n_(m) {}
  result_type operator()() {
    const Complex b = 2.0 * static_cast<double>(n_) / z_;
    ++n_;
    return {Complex(-1.0), b};
  }

 private:
  Complex z_;
  int n_;
};

// x = k r = (1 - j) r / delta.
Complex wire_argument(double wire_mm, double f_mhz) {
  const double delta = std::sqrt(kCopperResistivity / (std::numbers::pi * f_mhz * 1e6 * kMu0));
  return Complex(1, -1) * (wire_mm / 2 * 1e-3 / delta);
}

}  // namespace

Complex bessel_ratio(Complex z, int m) {
  RatioTerms terms(z, m);
  // The fraction needs some |z| terms; a wire of 10 mm at 1 GHz is |z| 3e4.
  std::uintmax_t most = 1000000;
  return 1.0 / boost::math::tools::continued_fraction_b(terms, 1e-16, most);
}

Complex internal_impedance_ohm_per_m(double wire_mm, double f_mhz) {
  const double r = wire_mm / 2 * 1e-3;
  const double r_dc = kCopperResistivity / (std::numbers::pi * r * r);
  if (!(f_mhz > 0)) return r_dc;
  // z_0 / R_dc = (x / 2) J_0(x) / J_1(x).
  const Complex x = wire_argument(wire_mm, f_mhz);
  return r_dc * x / 2.0 / bessel_ratio(x, 1);
}

std::vector<Complex> crowding_factors(double wire_mm, double f_mhz, int m_max) {
  const Complex x = wire_argument(wire_mm, f_mhz);
  std::vector<Complex> kappa;
  for (int m = 1; m <= m_max; ++m) {
    const Complex r = 2.0 * static_cast<double>(m) * bessel_ratio(x, m);
    kappa.push_back(r / (x - r));
  }
  return kappa;
}

}  // namespace pilnet::coil
