#include "tests/coil/filament_rings.hpp"

#include <boost/math/special_functions/ellint_1.hpp>
#include <boost/math/special_functions/ellint_2.hpp>
#include <cmath>
#include <numbers>

namespace pilnet::test {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMu0 = 4e-7 * kPi, kEps0 = 8.8541878128e-12;

}  // namespace

double circles_mutual(double r1, double r2, double dz) {
  // M = mu0 sqrt(r1 r2) [(2/k - k) K - (2/k) E], in Legendre's integrals.
  const double k = std::sqrt(4 * r1 * r2 / ((r1 + r2) * (r1 + r2) + dz * dz));
  const double big_k = boost::math::ellint_1(k), big_e = boost::math::ellint_2(k);
  return kMu0 * std::sqrt(r1 * r2) * ((2 / k - k) * big_k - 2 / k * big_e);
}

double circles_potential(double r1, double r2, double dz) {
  const double s = std::sqrt((r1 + r2) * (r1 + r2) + dz * dz);
  return 1 / (4 * kPi * kEps0) * 2 / kPi * boost::math::ellint_1(2 * std::sqrt(r1 * r2) / s) / s;
}

FilamentFigures filament_figures(const FilamentCoil& c) {
  const int n = c.turns * c.filaments;
  Eigen::VectorXd r(n), z(n);
  for (int t = 0; t < c.turns; ++t) {
    for (int f = 0; f < c.filaments; ++f) {
      const double theta = 2 * kPi * (f + 0.5) / c.filaments;
      r(t * c.filaments + f) = c.a + c.rho * std::cos(theta);
      z(t * c.filaments + f) = t * c.p + c.rho * std::sin(theta);
    }
  }
  const double width = 2 * kPi * c.rho / c.filaments;
  const double gmd = std::exp(-1.5) * width;
  Eigen::MatrixXd lf(n, n), pf(n, n);
  for (int i = 0; i < n; ++i) {
    for (int j = i; j < n; ++j) {
      if (i == j) {
        lf(i, i) = kMu0 * r(i) * (std::log(8 * r(i) / gmd) - 2);
        pf(i, i) = std::log(8 * r(i) / gmd) / (4 * kPi * kPi * kEps0 * r(i));
        continue;
      }
      lf(i, j) = lf(j, i) = circles_mutual(r(i), r(j), z(i) - z(j));
      pf(i, j) = pf(j, i) = circles_potential(r(i), r(j), z(i) - z(j));
    }
  }
  // Kron's reduction: the filaments of a turn in parallel.
  Eigen::MatrixXd sum = Eigen::MatrixXd::Zero(n, c.turns);
  for (int i = 0; i < n; ++i) sum(i, i / c.filaments) = 1;
  FilamentFigures out;
  const Eigen::LLT<Eigen::MatrixXd> l_llt(lf);
  out.inductance = (sum.transpose() * l_llt.solve(sum)).inverse();
  out.potential = (sum.transpose() * pf.llt().solve(sum)).inverse();
  // Each filament's current for unit turn currents, and its loss R_s
  // (2 pi r / width) i^2: the surface current i / width over the strip.
  const Eigen::MatrixXd current = l_llt.solve(sum) * out.inductance;
  Eigen::VectorXd weight(n);
  for (int i = 0; i < n; ++i) weight(i) = 2 * kPi * r(i) / width;
  out.loss = current.transpose() * weight.asDiagonal() * current;
  return out;
}

}  // namespace pilnet::test
