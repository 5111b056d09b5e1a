#include "tests/analysis/reference_ladder.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace pilnet::test {
namespace {

using Matrix = std::array<LongComplex, 4>;  // A B C D

Matrix operator*(const Matrix& x, const Matrix& y) {
  return {x[0] * y[0] + x[1] * y[2], x[0] * y[1] + x[1] * y[3], x[2] * y[0] + x[3] * y[2],
          x[2] * y[1] + x[3] * y[3]};
}

Matrix shunt(LongComplex y) {
  return {1.0L, 0.0L, y, 1.0L};
}
Matrix series(LongComplex z) {
  return {1.0L, z, 0.0L, 1.0L};
}

// From the anode (port 1) to the load (port 2).
Matrix chain(const Ladder& n) {
  const long double w = 2 * std::numbers::pi_v<long double> * n.f_mhz * 1e6L;
  const long double x1 = w * n.l1_uh * 1e-6L, x2 = w * n.l2_uh * 1e-6L;
  return shunt({0, w * n.c1_pf * 1e-12L}) * series({n.r_l1.value_or(x1 / n.qi), x1}) *
         shunt({0, w * n.c2_pf * 1e-12L}) * series({n.r_l2.value_or(x2 / n.qi), x2});
}

}  // namespace

LongComplex anode_impedance(const Ladder& n) {
  const Matrix m = chain(n);
  return (m[0] * n.load + m[1]) / (m[2] * n.load + m[3]);
}

// Port 2 of a chain matrix terminated at port 1 in z_s: (D z_s + B) / (C z_s + A).
LongComplex output_impedance(const Ladder& n, long double r_anode) {
  const Matrix m = chain(n);
  return (m[3] * r_anode + m[1]) / (m[2] * r_anode + m[0]);
}

// With 1 V across the load: V1 = A + B / Z, I1 = C + D / Z.
LongComplex voltage_gain(const Ladder& n) {
  const Matrix m = chain(n);
  return 1.0L / (m[0] + m[1] / n.load);
}

long double efficiency(const Ladder& n) {
  const Matrix m = chain(n);
  const LongComplex i2 = 1.0L / n.load;
  const LongComplex v1 = m[0] + m[1] * i2, i1 = m[2] + m[3] * i2;
  return std::real(std::conj(i2)) / std::real(v1 * std::conj(i1));
}

long double off_resistance(LongComplex z, long double r) {
  return std::abs(z / r - 1.0L);
}

namespace {

long double omega(const Ladder& n) {
  return 2 * std::numbers::pi_v<long double> * n.f_mhz * 1e6L;
}

// The admittance at the anode of everything behind C1, with C2 in pF.
LongComplex behind_c1(const Ladder& n, long double c2_pf) {
  const long double w = omega(n);
  const long double x1 = w * n.l1_uh * 1e-6L, x2 = w * n.l2_uh * 1e-6L;
  const LongComplex z_l1{n.r_l1.value_or(x1 / n.qi), x1};
  const LongComplex z_l2{n.r_l2.value_or(x2 / n.qi), x2};
  const LongComplex y_j = LongComplex{0, w * c2_pf * 1e-12L} + 1.0L / (z_l2 + n.load);
  return 1.0L / (z_l1 + 1.0L / y_j);
}

}  // namespace

std::vector<Pair> matching_pairs(const Ladder& n, long double r1) {
  const auto excess = [&](long double log_c2) {
    return std::real(behind_c1(n, std::exp(log_c2))) - 1 / r1;
  };
  constexpr int kSteps = 2000;
  const long double from = std::log(1e-1L), to = std::log(1e6L);
  std::vector<Pair> pairs;
  long double lo = from, f_lo = excess(lo);
  for (int k = 1; k <= kSteps; ++k) {
    const long double hi = from + (to - from) * k / kSteps, f_hi = excess(hi);
    if ((f_lo < 0) != (f_hi < 0)) {
      long double a = lo, b = hi, f_a = f_lo;
      for (int i = 0; i < 200 && b - a > 1e-18L; ++i) {
        const long double m = (a + b) / 2, f_m = excess(m);
        if ((f_m < 0) == (f_a < 0)) {
          a = m;
          f_a = f_m;
        } else {
          b = m;
        }
      }
      const long double c2 = std::exp((a + b) / 2);
      const long double c1 = -std::imag(behind_c1(n, c2)) / omega(n) * 1e12L;
      Ladder tuned = n;
      tuned.c1_pf = c1;
      tuned.c2_pf = c2;
      if (c1 > 0 && off_resistance(anode_impedance(tuned), r1) < 1e-9L) pairs.push_back({c1, c2});
    }
    lo = hi;
    f_lo = f_hi;
  }
  return pairs;
}

std::optional<Pair> matching_pair(const Ladder& n, long double r1, long double c2_near_pf) {
  std::optional<Pair> nearest;
  for (const Pair& p : matching_pairs(n, r1)) {
    if (!nearest || std::abs(p.c2_pf - c2_near_pf) < std::abs(nearest->c2_pf - c2_near_pf)) {
      nearest = p;
    }
  }
  return nearest;
}

LongComplex load_of_circle(long double r3, long double swr, long double phase_deg) {
  const long double rho = (swr - 1) / (swr + 1);
  const LongComplex gamma = std::polar(rho, phase_deg * std::numbers::pi_v<long double> / 180);
  return r3 * (1.0L + gamma) / (1.0L - gamma);
}

}  // namespace pilnet::test
